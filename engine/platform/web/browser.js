// The engine's side of the page, run before the program starts (a --pre-js file).
//
// Persistent data: SDL's preference folder in a browser is /libsdl/<app>/; it is mounted on
// IndexedDB and read back from it before main runs, so saves, preferences and the consent file
// come back after a reload. Storage::Flush copies the tree back after every write; a flush
// asked for while one runs waits for it and then runs once for all that came meanwhile.
//
// Sound: browsers keep a page's audio suspended until the player first touches it, so the
// audio context SDL opens is resumed on the first tap, click or key.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  var folder = "/libsdl";
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("depot-storage");
  FS.syncfs(true, function (error) {
    if (error) {
      console.error("depot: the saved data in this browser cannot be read: " + error);
    }
    removeRunDependency("depot-storage");
  });
});

Module["depotStorage"] = {
  running: false,
  again: false,
  idle: [],
  flush: function () {
    var storage = this;
    if (storage.running) {
      storage.again = true;
      return;
    }
    storage.running = true;
    FS.syncfs(false, function (error) {
      if (error) {
        console.error("depot: progress not kept in this browser's storage: " + error);
      }
      storage.running = false;
      if (storage.again) {
        storage.again = false;
        storage.flush();
        return;
      }
      var waiting = storage.idle;
      storage.idle = [];
      waiting.forEach(function (callback) { callback(); });
    });
  },
  // Calls back once every flush asked for so far has reached IndexedDB.
  whenIdle: function (callback) {
    if (this.running) {
      this.idle.push(callback);
    } else {
      callback();
    }
  },
};

(function () {
  var events = ["pointerdown", "touchend", "keydown"];
  function resume() {
    var sdl = Module["SDL2"];
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") {
      sdl.audioContext.resume();
    }
    events.forEach(function (name) { window.removeEventListener(name, resume, true); });
  }
  events.forEach(function (name) { window.addEventListener(name, resume, true); });
})();
