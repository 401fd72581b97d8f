#!/usr/bin/env python3
"""Writes the consent popups' templates and sprites under assets/Resources/UserConsent/GDPR.

GDPRCanvas (the GDPR consent form: two switches, a warning, the privacy link and the validate
button), GDPROptOutCanvas (one switch per module, made from ModuleConsentSlider, and a validate
button), ModuleConsentSlider, and the validate button's sprites btn_gdpr_ok and
btn_gdpr_ok_grey. The canvases are laid out for 1125 x 2000 units and scale with the screen's
height, so they read the same in a landscape window and on a phone-shaped one; the popups draw
over the game's windows (sort order 100). A switch is a slider used as on/off: a tap on it flips
it (the popups wire its button), its green fill and white knob show its state.

Only the standard library is used; the output is committed, so rerun this after a change.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_icons import png, rect  # noqa: E402

FOLDER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "Resources",
                      "UserConsent", "GDPR")
PRIVACY_POLICY_URL = "https://www.zorvsdk.example/privacy-policy"

INK = [0.13, 0.15, 0.19, 1]
PAPER = [0.98, 0.97, 0.94, 1]
HEADER = [0.17, 0.29, 0.47, 1]
WHITE = [1, 1, 1, 1]
TRACK = [0.70, 0.72, 0.76, 1]
KNOB_EDGE = [0.45, 0.48, 0.53, 1]
GREEN = [0.22, 0.66, 0.36, 1]
AGREED = [0.86, 0.95, 0.88, 1]
WARNING = [0.80, 0.22, 0.16, 1]
LINK = [0.12, 0.38, 0.78, 1]


class Ids:
    """Ids local to one template file."""

    def __init__(self):
        self.next = 100

    def take(self):
        self.next += 1
        return self.next


def rect_transform(anchor_min, anchor_max, pivot, size, position, rid=None):
    component = {"type": "RectTransform", "fields": {
        "anchorMin": anchor_min, "anchorMax": anchor_max, "pivot": pivot,
        "sizeDelta": size, "anchoredPosition": position}}
    if rid is not None:
        component["id"] = rid
    return component


def stretch(inset=0, rid=None):
    return rect_transform([0, 0], [1, 1], [0.5, 0.5], [-2 * inset, -2 * inset], [0, 0], rid)


def top(width, height, y, x=0):
    """A rect hanging from its parent's top edge, y units down, centred (or x off centre)."""
    return rect_transform([0.5, 1], [0.5, 1], [0.5, 1], [width, height], [x, -y])


def image(color, raycast=False, rid=None, **more):
    component = {"type": "Image", "fields": dict(color=color, raycastTarget=raycast, **more)}
    if rid is not None:
        component["id"] = rid
    return component


def text(value, size, color=INK, alignment="MiddleCenter", bold=False, rid=None, raycast=False):
    component = {"type": "Text", "fields": {
        "text": value, "fontSize": size, "alignment": alignment, "color": color,
        "raycastTarget": raycast, "wrap": True,
        "font": "DejaVuSans-Bold" if bold else "DejaVuSans"}}
    if rid is not None:
        component["id"] = rid
    return component


def obj(name, components, children=()):
    return {"name": name, "components": components, "children": list(children)}


def switch(ids, rect_component):
    """A switch: the slider (id returned) with its tap button, fill and knob."""
    slider, fill = ids.take(), ids.take()
    knob = obj("Knob", [rect_transform([1, 0.5], [1, 0.5], [1, 0.5], [84, 84], [0, 0]),
                        image(KNOB_EDGE)], [obj("Face", [stretch(5), image(WHITE)])])
    # The fill runs from the track's left edge to the knob's right edge: under the knob when
    # off, the whole track when on.
    fill_object = obj("Fill", [rect_transform([0, 0], [0, 1], [0, 0.5], [84, 0], [0, 0], fill),
                               image(GREEN)], [knob])
    handle_area = obj("HandleArea", [rect_transform([0, 0], [1, 1], [0, 0.5], [-84, 0], [0, 0])],
                      [fill_object])
    track = image(TRACK, raycast=True)
    return slider, obj("Switch", [
        rect_component, track,
        {"type": "Slider", "id": slider, "fields": {
            "minValue": 0, "maxValue": 1, "value": 0, "wholeNumbers": True,
            "interactable": False, "fillRect": fill}},
        {"type": "Button", "fields": {"normalColor": [1, 1, 1, 1],
                                      "pressedColor": [0.85, 0.85, 0.85, 1]}},
    ], [handle_area])


def canvas_root(name, popup, children):
    """A full-screen canvas over the game's windows, its shade catching every tap."""
    shade = obj("Shade", [stretch(), image([0, 0, 0, 0.6], raycast=True)])
    return {"object": {
        "name": name,
        "components": [
            {"type": "RectTransform", "id": 1},
            {"type": "Canvas", "fields": {"sortOrder": 100}},
            {"type": "CanvasScaler", "id": 2, "fields": {
                "scaleMode": "ScaleWithScreenSize", "referenceResolution": [1125, 2000],
                "matchWidthOrHeight": 1}},
            popup,
        ],
        "children": [shade] + children}}


def header(title):
    return obj("Header", [top(1000, 170, 0), image(HEADER)],
               [obj("Title", [stretch(), text(title, 64, WHITE, bold=True)])])


def validate_button(ids, y, grey):
    button = ids.take()
    sprite = "UserConsent/GDPR/btn_gdpr_ok_grey" if grey else "UserConsent/GDPR/btn_gdpr_ok"
    return button, obj("ValidateButton", [
        top(560, 150, y), image(WHITE, raycast=True, sprite=sprite),
        {"type": "Button", "id": button, "fields": {"interactable": not grey,
                                                     "disabledColor": [1, 1, 1, 1]}},
    ], [obj("Label", [stretch(), text("Validate", 56, WHITE, bold=True)])])


def consent_row(ids, name, y, label):
    """A row of the consent form: its agreed highlight (id), label and switch (id)."""
    fill = ids.take()
    slider, switch_object = switch(ids, rect_transform([1, 0.5], [1, 0.5], [1, 0.5], [170, 84],
                                                       [-30, 0]))
    return fill, slider, obj(name, [top(920, 200, y), image([0.93, 0.92, 0.89, 1])], [
        obj("Agreed", [stretch(), image(AGREED, rid=fill, type="Filled", fillAmount=0)]),
        obj("Label", [rect_transform([0, 0], [1, 1], [0, 0.5], [-260, 0], [30, 0]),
                      text(label, 42, alignment="MiddleLeft")]),
        switch_object])


def gdpr_canvas():
    ids = Ids()
    confirm_fill, confirm, confirm_row = consent_row(
        ids, "ConfirmRow", 560, "I am 16 years old or older.")
    consent_fill, consent, consent_row_object = consent_row(
        ids, "ConsentRow", 780, "I agree to the use of my data for analytics and attribution.")
    warning, link, = ids.take(), ids.take()
    validate, validate_object = validate_button(ids, 1190, grey=True)
    body = ("We and our partners use data from this device to learn how the game is played "
            "(analytics) and where our players come from (attribution). Nothing is sent to them "
            "until you agree. You can change your mind at any time.")
    panel = obj("Panel", [rect_transform([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1000, 1400], [0, 0]),
                          image(PAPER, raycast=True)], [
        header("Your privacy"),
        obj("Body", [top(900, 330, 205), text(body, 42, alignment="UpperLeft")]),
        confirm_row,
        consent_row_object,
        obj("Warning", [top(900, 80, 1005), text("Turn both switches on to continue.", 40,
                                                  WARNING, rid=warning)]),
        obj("PrivacyLink", [top(900, 80, 1085), text("Read our privacy policy", 42, LINK,
                                                      raycast=True),
                            {"type": "Button", "id": link}]),
        validate_object,
    ])
    popup = {"type": "GDPRConsentPopup", "fields": {
        "confirmSlider": confirm, "consentSlider": consent,
        "confirmSliderFill": confirm_fill, "consentSliderFill": consent_fill,
        "warningText": warning, "privatePolicyLink": link, "validateBtn": validate,
        "popupTransform": 1, "canvasScaler": 2, "privacyPolicyUrl": PRIVACY_POLICY_URL}}
    return canvas_root("GDPRCanvas", popup, [panel])


def opt_out_canvas():
    ids = Ids()
    zone = ids.take()
    validate, validate_object = validate_button(ids, 1190, grey=False)
    panel = obj("Panel", [rect_transform([0.5, 0.5], [0.5, 0.5], [0.5, 0.5], [1000, 1400], [0, 0]),
                          image(PAPER, raycast=True)], [
        header("Your choices"),
        obj("Body", [top(900, 120, 205), text("Choose which services may use your data.", 42,
                                              alignment="UpperLeft")]),
        obj("SliderZone", [top(920, 800, 340).copy() | {"id": zone},
                           {"type": "VerticalLayoutGroup", "fields": {
                               "spacing": 24, "controlChildWidth": True}}]),
        validate_object,
    ])
    popup = {"type": "GDPROptOutPopup", "fields": {
        "validateBtn": validate, "popupTransform": 1, "canvasScaler": 2, "sliderZone": zone}}
    return canvas_root("GDPROptOutCanvas", popup, [panel])


def module_slider():
    ids = Ids()
    label = ids.take()
    slider, switch_object = switch(ids, rect_transform([1, 0.5], [1, 0.5], [1, 0.5], [170, 84],
                                                       [-30, 0]))
    return {"object": {
        "name": "ModuleConsentSlider",
        "components": [
            rect_transform([0.5, 1], [0.5, 1], [0.5, 1], [920, 160], [0, 0]),
            image([0.93, 0.92, 0.89, 1]),
            {"type": "ConsentSliderController", "fields": {"consentSlider": slider,
                                                           "moduleName": label}},
        ],
        "children": [
            obj("Label", [rect_transform([0, 0], [1, 1], [0, 0.5], [-260, 0], [30, 0]),
                          text("Module", 44, alignment="MiddleLeft", rid=label)]),
            switch_object]}}


def button_sprite(fill, edge):
    width, height = 280, 75
    inner = rect(3, 3, width - 3, height - 3, 30)
    outer = rect(0, 0, width, height, 33)
    pixels = bytearray(width * height * 4)
    samples = 3
    for py in range(height):
        for px in range(width):
            r = g = b = a = 0.0
            for sy in range(samples):
                for sx in range(samples):
                    x = px + (sx + 0.5) / samples
                    y = py + (sy + 0.5) / samples
                    colour = fill if inner(x, y) else edge if outer(x, y) else None
                    if colour is not None:
                        r, g, b, a = r + colour[0], g + colour[1], b + colour[2], a + 1
            at = (py * width + px) * 4
            if a:
                pixels[at:at + 4] = bytes((round(r / a), round(g / a), round(b / a),
                                           round(255 * a / samples ** 2)))
    return png(width, height, bytes(pixels))


def main():
    os.makedirs(FOLDER, exist_ok=True)
    templates = {"GDPRCanvas": gdpr_canvas(), "GDPROptOutCanvas": opt_out_canvas(),
                 "ModuleConsentSlider": module_slider()}
    for name, template in templates.items():
        with open(os.path.join(FOLDER, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(template, out, indent=1)
            out.write("\n")
    sprites = {"btn_gdpr_ok": ((56, 168, 92), (38, 128, 68)),
               "btn_gdpr_ok_grey": ((168, 172, 178), (136, 140, 146))}
    for name, (fill, edge) in sprites.items():
        with open(os.path.join(FOLDER, name + ".png"), "wb") as out:
            out.write(button_sprite(fill, edge))
    print(f"wrote {len(templates)} templates and {len(sprites)} sprites to "
          f"{os.path.normpath(FOLDER)}")


if __name__ == "__main__":
    main()
