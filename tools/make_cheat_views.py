#!/usr/bin/env python3
"""Builds the cheat screen's view templates and their configuration.

One template per view class of the cheat menu under assets/Resources/Cheats/, and the view
configuration assets/Resources/CheatViewConfig.json that lists them. The look is set here in
one place: a dark full-screen panel over the game, rows of 56 units with the method's name on the
left and its control on the right, laid out for a 1280x720 reference that also reads at 720x1280.
Run from anywhere; the output is committed, so rerun it after changing a view.

    tools/make_cheat_views.py            writes the templates and the configuration
    tools/make_cheat_views.py --check    verifies that the committed files are what it writes;
                                         writes nothing

Only the standard library is used, and the output is the same on every run.
"""

import argparse
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RESOURCES = os.path.join(ROOT, "assets", "Resources")
FOLDER = "Cheats"

BOLD = "DejaVuSans-Bold"
WHITE = [1, 1, 1, 1]
PANEL = [0.12, 0.14, 0.18, 0.97]
HEADER = [0.17, 0.29, 0.47, 1]
ROW = [0.18, 0.21, 0.26, 1]
TITLE_BAR = [0.22, 0.25, 0.31, 1]
SPLITTER = [0.34, 0.38, 0.46, 1]
GREEN = [0.27, 0.66, 0.33, 1]
GREY = [0.42, 0.45, 0.5, 1]
BLUE = [0.24, 0.47, 0.72, 1]
RED = [0.85, 0.24, 0.2, 1]
ORANGE = [0.95, 0.6, 0.15, 1]
FIELD = [0.93, 0.94, 0.96, 1]
INK = [0.13, 0.15, 0.19, 1]
CAPTION = [0.45, 0.48, 0.54, 1]
VALUE = [0.75, 0.87, 1, 1]

ROW_HEIGHT = 56
CONTROL_HEIGHT = 44


class Template:
    """One template file: objects and components with ids local to the file."""

    def __init__(self):
        self._next = 1

    def id(self):
        self._next += 1
        return self._next - 1

    def comp(self, type_, id_=None, **fields):
        component = {"type": type_}
        if id_ is not None:
            component["id"] = id_
        if fields:
            component["fields"] = fields
        return component

    def obj(self, name, rect, comps=(), children=(), active=True, id_=None):
        obj = {}
        if id_ is not None:
            obj["id"] = id_
        obj["name"] = name
        if not active:
            obj["active"] = False
        obj["components"] = [rect] + list(comps)
        if children:
            obj["children"] = list(children)
        return obj


def rect(anchor_min=(0.5, 0.5), anchor_max=(0.5, 0.5), pivot=(0.5, 0.5), size=(100, 100),
         position=(0, 0)):
    return {"type": "RectTransform", "fields": {
        "anchorMin": list(anchor_min), "anchorMax": list(anchor_max), "pivot": list(pivot),
        "sizeDelta": list(size), "anchoredPosition": list(position)}}


def stretch(size=(0, 0), position=(0, 0)):
    return rect((0, 0), (1, 1), (0.5, 0.5), size, position)


def image(t, color, raycast=False, id_=None):
    return t.comp("Image", id_, color=color, raycastTarget=raycast)


def text(t, value, size, color=WHITE, alignment="MiddleLeft", bold=False, wrap=False, id_=None,
         rich=False):
    fields = {"text": value, "fontSize": size, "alignment": alignment, "color": color,
              "raycastTarget": False, "wrap": wrap}
    if bold:
        fields["font"] = BOLD
    if rich:
        fields["richText"] = True
    return t.comp("Text", id_, **fields)


def row(t, height=ROW_HEIGHT):
    """The root rect of an entry row: its width comes from the group's layout."""
    return rect((0, 1), (0, 1), (0.5, 0.5), (600, height))


def name_label(t, text_id, width=0.5):
    """The method's name on the left part of a row."""
    return t.obj("Name", rect((0, 0), (width, 1), (0, 0.5), (-24, 0), (16, 0)),
                 [text(t, "", 22, id_=text_id)])


def label(t, value, size=22, color=WHITE, bold=True, id_=None):
    return t.obj("Label", stretch(), [text(t, value, size, color, "MiddleCenter", bold, id_=id_)])


def switch(t, on_id, off_id):
    """The on and off faces of a switch, one shown at a time."""
    return [
        t.obj("On", stretch((-8, -8)), [image(t, GREEN)], [label(t, "ON", 20)], id_=on_id),
        t.obj("Off", stretch((-8, -8)), [image(t, GREY)], [label(t, "OFF", 20)], id_=off_id),
    ]


def right_control(size_x, height=CONTROL_HEIGHT):
    return rect((1, 0.5), (1, 0.5), (1, 0.5), (size_x, height), (-8, 0))


def caption(t, box_id, text_id):
    """A parameter's name as a caption along the top of its field."""
    return t.obj("NameBox", rect((0, 1), (1, 1), (0.5, 1), (-8, 14), (0, -2)),
                 [text(t, "", 12, CAPTION, "UpperLeft", id_=text_id)], id_=box_id)


# The views, each a function answering the root object of its template.

def screen_view(t):
    content, main_page, back, close, header = t.id(), t.id(), t.id(), t.id(), t.id()
    quick_page, quick_root, quick_title, buttons = t.id(), t.id(), t.id(), t.id()
    return t.obj("CheatScreenView", stretch(), [
        t.comp("Canvas", sortOrder=15000, overrideSorting=True),
        t.comp("CanvasScaler", scaleMode="ScaleWithScreenSize", referenceResolution=[1280, 720],
               matchWidthOrHeight=0.5),
        # One full-screen surface: it takes every tap while the menu shows, and software
        # renderers pay for each full-screen layer.
        image(t, PANEL, raycast=True),
        t.comp("CheatScreenView", _root=content, _mainPageView=main_page, _backButton=back,
               _closeButton=close, _primaryGraphics=[header], _secondaryGraphics=[]),
    ], [
        t.obj("Panel", stretch((-48, -48)), [], [
            t.obj("Header", rect((0, 1), (1, 1), (0.5, 1), (0, 64), (0, 0)),
                  [image(t, HEADER, id_=header)], [
                t.obj("Title", stretch((-320, 0)),
                      [text(t, "Cheats", 28, WHITE, "MiddleCenter", True)]),
                t.obj("Back", rect((0, 0.5), (0, 0.5), (0, 0.5), (140, 48), (8, 0)),
                      [image(t, BLUE, raycast=True), t.comp("Button", back)],
                      [label(t, "\u2039 Back", 24)]),
                t.obj("Close", rect((1, 0.5), (1, 0.5), (1, 0.5), (48, 48), (-8, 0)),
                      [image(t, RED, raycast=True), t.comp("Button", close)],
                      [label(t, "\u00d7", 36)]),
            ]),
            t.obj("Content", stretch((-32, -96), (0, -32)), [], [
                t.obj("MainPage", stretch(), [
                    t.comp("Canvas"),
                    t.comp("VerticalLayoutGroup", spacing=12, controlChildWidth=True),
                    t.comp("CheatMainPageView", main_page, _root=buttons,
                           _quickAccessPage=quick_page),
                ], [
                    t.obj("QuickAccess", rect(size=(0, 220)), [
                        t.comp("Canvas"),
                        t.comp("CheatPageView", quick_page, _root=quick_root,
                               _titleText=quick_title),
                    ], [
                        t.obj("Title", rect((0, 1), (1, 1), (0.5, 1), (0, 36)),
                              [text(t, "", 24, WHITE, "MiddleLeft", True, id_=quick_title)]),
                        t.obj("Body", rect((0, 0), (1, 1), (0.5, 1), (0, -40), (0, -40)), [
                            t.comp("VerticalLayoutGroup", spacing=4, controlChildWidth=True),
                        ], id_=quick_root),
                    ], active=False),
                    t.obj("Buttons", rect(size=(0, 560)), [
                        t.comp("GridLayoutGroup", cellSize=[300, 84], spacing=[16, 16],
                               padding={"left": 8, "right": 8, "top": 8, "bottom": 8}),
                    ], id_=buttons),
                ]),
            ], id_=content),
        ]),
    ])


def page_view(t):
    body, title, bar = t.id(), t.id(), t.id()
    return t.obj("CheatPageView", stretch(), [
        t.comp("Canvas"),
        t.comp("CheatPageView", _root=body, _titleText=title, _primaryGraphics=[bar],
               _secondaryGraphics=[title]),
    ], [
        t.obj("TitleBar", rect((0, 1), (1, 1), (0.5, 1), (0, 44)), [image(t, TITLE_BAR, id_=bar)],
              [t.obj("Title", stretch((-32, 0)),
                     [text(t, "", 26, WHITE, "MiddleLeft", True, id_=title)])]),
        t.obj("Body", stretch((0, -52), (0, -26)), [
            t.comp("VerticalLayoutGroup", spacing=4, controlChildWidth=True,
                   padding={"left": 0, "right": 0, "top": 0, "bottom": 0}),
        ], id_=body),
    ])


def group_view(t):
    # The group lays its entries out under its title, on its own rect.
    own, title = t.id(), t.id()
    return t.obj("CheatGroupView", rect((0, 1), (0, 1), (0.5, 0.5), (600, 32)), [
        t.comp("VerticalLayoutGroup", spacing=4, controlChildWidth=True, fitHeight=True),
        t.comp("CheatGroupView", _titleText=title, _root=own),
    ], [
        t.obj("Title", rect(size=(0, 32)),
              [text(t, "", 20, VALUE, "MiddleLeft", True, id_=title)]),
    ], id_=own)


def splitter_view(t):
    line = t.id()
    return t.obj("CheatSplitterView", rect((0, 1), (0, 1), (0.5, 0.5), (600, 2)), [
        image(t, SPLITTER, id_=line),
        t.comp("CheatSplitterView", _primaryGraphics=[line]),
    ])


def button_view(t):
    background, text_id = t.id(), t.id()
    return t.obj("CheatButtonView", rect(size=(300, 84)), [
        image(t, BLUE, raycast=True, id_=background),
        t.comp("Button"),
        t.comp("CheatButtonView", _text=text_id, _primaryGraphics=[background],
               _secondaryGraphics=[text_id]),
    ], [
        t.obj("Label", stretch((-16, -8)),
              [text(t, "", 26, WHITE, "MiddleCenter", True, True, text_id, rich=True)]),
    ])


def operation_view(t):
    name, controls, apply_button, apply_image, apply_label = t.id(), t.id(), t.id(), t.id(), t.id()
    return t.obj("CheatOperationView", row(t), [
        image(t, ROW),
        t.comp("CheatOperationView", _cheatNameText=name, _applyButton=apply_button,
               _root=controls, _primaryGraphics=[apply_image], _secondaryGraphics=[apply_label]),
    ], [
        name_label(t, name, 0.45),
        t.obj("Controls", rect((0.45, 0.5), (1, 0.5), (1, 0.5), (-16, CONTROL_HEIGHT), (-8, 0)), [
            t.comp("HorizontalLayoutGroup", spacing=8, childAlignment="MiddleRight",
                   controlChildHeight=True),
        ], [
            t.obj("Apply", rect(size=(140, CONTROL_HEIGHT)),
                  [image(t, GREEN, raycast=True, id_=apply_image), t.comp("Button", apply_button)],
                  [label(t, "Apply", 22, id_=apply_label)]),
        ], id_=controls),
    ])


def data_getter_view(t):
    name, data = t.id(), t.id()
    return t.obj("CheatDataGetterView", row(t), [
        image(t, ROW),
        t.comp("CheatDataGetterView", _cheatNameText=name, _dataText=data,
               _secondaryGraphics=[data]),
    ], [
        name_label(t, name),
        t.obj("Data", rect((0.5, 0), (1, 1), (1, 0.5), (-24, 0), (-16, 0)),
              [text(t, "", 22, VALUE, "MiddleRight", id_=data)]),
    ])


def message_view(t):
    name, data, info, warning, error = t.id(), t.id(), t.id(), t.id(), t.id()

    def style(label_text, color, id_):
        return t.obj(label_text, rect((0, 0), (0, 1), (0, 0.5), (8, 0)), [image(t, color)],
                     active=False, id_=id_)

    return t.obj("CheatMessageView", row(t), [
        image(t, ROW),
        t.comp("CheatMessageView", _cheatNameText=name, _dataText=data, _infoStyle=info,
               _warningStyle=warning, _errorStyle=error),
    ], [
        style("Info", BLUE, info),
        style("Warning", ORANGE, warning),
        style("Error", RED, error),
        name_label(t, name, 0.35),
        t.obj("Message", rect((0.35, 0), (1, 1), (1, 0.5), (-24, 0), (-16, 0)),
              [text(t, "", 20, WHITE, "MiddleLeft", wrap=True, id_=data)]),
    ])


def image_getter_view(t):
    name, picture, error = t.id(), t.id(), t.id()
    return t.obj("CheatImageGetterView", row(t, 80), [
        image(t, ROW),
        t.comp("CheatImageGetterView", _cheatNameText=name, _image=picture, _errorText=error),
    ], [
        name_label(t, name),
        t.obj("Image", right_control(64, 64), [image(t, WHITE, id_=picture)]),
        t.obj("Error", rect((0.5, 0), (1, 1), (1, 0.5), (-24, 0), (-16, 0)),
              [text(t, "", 18, ORANGE, "MiddleRight", wrap=True, id_=error)], active=False),
    ])


def toggle_view(t):
    name, button, on, off = t.id(), t.id(), t.id(), t.id()
    return t.obj("CheatToggleView", row(t), [
        image(t, ROW),
        t.comp("CheatToggleView", _cheatNameText=name, _toggleButton=button, _toggleOn=on,
               _toggleOff=off),
    ], [
        name_label(t, name, 0.6),
        t.obj("Switch", right_control(120),
              [image(t, INK, raycast=True), t.comp("Button", button)], switch(t, on, off)),
    ])


def slider_view(t):
    name, slider, fill, fill_image = t.id(), t.id(), t.id(), t.id()
    return t.obj("CheatSliderView", row(t), [
        image(t, ROW),
        t.comp("CheatSliderView", _cheatNameText=name, _slider=slider,
               _primaryGraphics=[fill_image]),
    ], [
        name_label(t, name, 0.45),
        t.obj("Slider", rect((0.45, 0.5), (1, 0.5), (1, 0.5), (-24, 20), (-16, 0)), [
            image(t, GREY, raycast=True),
            t.comp("Slider", slider, minValue=0, maxValue=1, value=0, fillRect=fill),
        ], [
            t.obj("Fill", rect((0, 0), (0, 1), (0, 0.5), (0, 0)), [image(t, GREEN, id_=fill_image)],
                  id_=fill),
        ]),
    ])


def boolean_input_view(t):
    box, name, button, on, off = t.id(), t.id(), t.id(), t.id(), t.id()
    return t.obj("CheatBooleanInputView", rect(size=(120, CONTROL_HEIGHT)), [
        image(t, INK, raycast=True),
        t.comp("Button", button),
        t.comp("CheatBooleanInputView", _cheatNameContainer=box, _cheatNameText=name,
               _button=button, _toggleOn=on, _toggleOff=off),
    ], [
        t.obj("Face", stretch((0, -14), (0, -7)), [], switch(t, on, off)),
        caption(t, box, name),
    ])


def text_field(t, field, value):
    """The parts of a text field on an object that carries the InputField."""
    return ([image(t, FIELD, raycast=True),
             t.comp("InputField", field, textComponent=value)],
            [t.obj("Value", stretch((-16, -16), (0, -6)),
                   [text(t, "", 20, INK, "MiddleLeft", id_=value)])])


def text_input_view(t):
    box, name, field, value = t.id(), t.id(), t.id(), t.id()
    parts, children = text_field(t, field, value)
    return t.obj("CheatTextInputView", rect(size=(180, CONTROL_HEIGHT)), parts + [
        t.comp("CheatTextInputView", _cheatNameContainer=box, _cheatNameText=name,
               _inputField=field),
    ], children + [caption(t, box, name)])


def input_view(t):
    name, field, value = t.id(), t.id(), t.id()
    parts, children = text_field(t, field, value)
    return t.obj("CheatInputView", row(t), [
        image(t, ROW),
        t.comp("CheatInputView", _cheatNameText=name, _inputField=field),
    ], [
        name_label(t, name),
        t.obj("Field", right_control(260), parts, children),
    ])


VIEWS = [
    ("CheatScreenView", screen_view),
    ("CheatPageView", page_view),
    ("CheatGroupView", group_view),
    ("CheatSplitterView", splitter_view),
    ("CheatButtonView", button_view),
    ("CheatOperationView", operation_view),
    ("CheatDataGetterView", data_getter_view),
    ("CheatMessageView", message_view),
    ("CheatImageGetterView", image_getter_view),
    ("CheatToggleView", toggle_view),
    ("CheatSliderView", slider_view),
    ("CheatBooleanInputView", boolean_input_view),
    ("CheatTextInputView", text_input_view),
    ("CheatInputView", input_view),
]


def render(document):
    return json.dumps(document, indent=1, ensure_ascii=True) + "\n"


def files():
    """Every file it writes: path under the resource folder, text."""
    out = {}
    for name, build in VIEWS:
        out[os.path.join(FOLDER, name + ".json")] = render({"object": build(Template())})
    out["CheatViewConfig.json"] = render({"type": "CheatViewConfig", "fields": {
        "_views": [FOLDER + "/" + name for name, _ in VIEWS]}})
    return out


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--check", action="store_true",
                        help="verify that the committed files are what this writes")
    args = parser.parse_args()
    stale = []
    for path, content in files().items():
        full = os.path.join(RESOURCES, path)
        if args.check:
            try:
                with open(full, encoding="utf-8") as committed:
                    if committed.read() != content:
                        stale.append(path)
            except FileNotFoundError:
                stale.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as written:
            written.write(content)
    if stale:
        print("make_cheat_views: not what the generator writes (rerun tools/make_cheat_views.py): "
              + ", ".join(sorted(stale)), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
