// The page's side of the depot executable, run before the program starts (a --pre-js file).
//
// The address is the command line: depot.html?frames=600&seed=3&input=taps.jsonl runs
// `depot --frames 600 --seed 3 --input taps.jsonl` (a name without a value is a switch such as
// ?cheats). A file given to --input is fetched from beside the page first. The files a run
// writes stay in the page's memory, so the trace and the state dump are always written, and at
// the end of a run (a quit, --frames or --seconds) the page prints each trace event as a
// console line "depot-trace <event>", the state dump as "depot-state <json>", the --stats report
// as "depot-stats <json>", and, once everything saved has reached the browser's storage,
// "depot-exit <status>".
var depotPage = {
  folder: "/page",
  fetched: { input: true },
  reports: { trace: "trace.jsonl", "dump-state": "state.json" },
  written: { screenshot: true, log: true, stats: true },
};

depotPage.arguments = function (search) {
  var args = [];
  var downloads = [];
  var outputs = {};
  new URLSearchParams(search).forEach(function (value, name) {
    if (name in depotPage.reports) {
      return;
    }
    args.push("--" + name);
    if (value === "") {
      return;
    }
    var base = value.split("/").pop();
    if (depotPage.fetched[name]) {
      downloads.push({ url: value, path: depotPage.folder + "/" + base });
      value = depotPage.folder + "/" + base;
    } else if (depotPage.written[name]) {
      value = depotPage.folder + "/" + base;
      outputs[name] = value;
    }
    args.push(value);
    if (name === "size") {
      var size = value.split("x");
      depotPage.size = { width: Number(size[0]), height: Number(size[1]) };
    }
  });
  for (var name in depotPage.reports) {
    outputs[name] = depotPage.folder + "/" + depotPage.reports[name];
    args.push("--" + name, outputs[name]);
  }
  return { args: args, downloads: downloads, outputs: outputs };
};

depotPage.run = depotPage.arguments(window.location.search);
Module["arguments"] = depotPage.run.args;
Module["canvas"] = document.getElementById("canvas");
if (depotPage.size) {
  Module["canvas"].style.width = depotPage.size.width + "px";
  Module["canvas"].style.height = depotPage.size.height + "px";
}

Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir(depotPage.folder);
  depotPage.run.downloads.forEach(function (download) {
    addRunDependency(download.path);
    fetch(download.url)
      .then(function (response) {
        if (!response.ok) {
          throw new Error("HTTP status " + response.status);
        }
        return response.arrayBuffer();
      })
      .then(function (bytes) { FS.writeFile(download.path, new Uint8Array(bytes)); })
      .catch(function (error) {
        console.error("depot: cannot fetch " + download.url + ": " + error.message);
      })
      .finally(function () { removeRunDependency(download.path); });
  });
});

Module["onRuntimeInitialized"] = function () {
  depotPage.mainStartMs = performance.now();
  console.log("depot-page " + JSON.stringify({ mainStartMs: depotPage.mainStartMs }));
  var status = document.getElementById("status");
  if (status) {
    status.remove();
  }
};

// A program that stopped for good leaves its last frame on the canvas; the player is told.
Module["onAbort"] = function () {
  var status = document.createElement("div");
  status.id = "status";
  status.className = "stopped";
  status.textContent = "The depot has stopped. Reload the page to play on.";
  document.body.appendChild(status);
};

depotPage.read = function (path) {
  try {
    return FS.readFile(path, { encoding: "utf8" });
  } catch (error) {
    return null;
  }
};

Module["depotEnded"] = function (status) {
  var outputs = depotPage.run.outputs;
  var trace = depotPage.read(outputs.trace);
  if (trace !== null) {
    trace.split("\n").forEach(function (line) {
      if (line !== "") {
        console.log("depot-trace " + line);
      }
    });
  }
  [["dump-state", "depot-state "], ["stats", "depot-stats "]].forEach(function (report) {
    var text = outputs[report[0]] ? depotPage.read(outputs[report[0]]) : null;
    if (text !== null) {
      console.log(report[1] + JSON.stringify(JSON.parse(text)));
    }
  });
  Module["depotStorage"].whenIdle(function () { console.log("depot-exit " + status); });
};
