// SPDX-License-Identifier: Apache-2.0
// Glue between the page and the program's C++ (platform/web): the page's events reach the C++ modal
// loops through one queue, and the browser's file pickers and downloads are reached from here. Nothing
// here decides anything the windows do; every rule is the C++ dialog layer's.
// The languages the program reads: the browser's, best first, as the environment gives them to the
// program elsewhere (LANGUAGE); "?lang=fr" in the page's address overrides them, as TARNWICK_LANGUAGE
// does on the other systems.
Module["preRun"] = (Module["preRun"] || []).concat([function () {
    // A program that reads no environment has none to fill.
    if (typeof ENV === "undefined") return;
    const languages = (navigator.languages && navigator.languages.length ? navigator.languages
                                                                          : [navigator.language || "C"]);
    ENV["LANGUAGE"] = languages.map(function (l) { return l.replace("-", "_"); }).join(":");
    const asked = new URLSearchParams(location.search).get("lang");
    if (asked) ENV["TARNWICK_LANGUAGE"] = asked;
}]);

Module["tarnwick"] = (function () {
    const queue = [];
    let waiting = null;

    function push(event) {
        if (waiting) {
            const wake = waiting;
            waiting = null;
            wake(event);
        } else {
            queue.push(event);
        }
    }

    // Keys that the dialog handles itself: the browser's own meaning of them (closing a <dialog>,
    // pressing the focused button) must not happen as well.
    function key(event) {
        if (event.ctrlKey || event.altKey || event.metaKey) return "";
        if (event.key === "Enter") return "enter";
        if (event.key === "Escape") return "cancel";
        if (event.key === "F1") return "help";
        // The keyboard's way to the context menu, which a browser does not always turn into one.
        if (event.key === "ContextMenu" || (event.shiftKey && event.key === "F10")) return "menu";
        return "";
    }

    // A new size of the page, for whichever window is on top.
    window.addEventListener("resize", function () { push({token: 0, index: -1, type: "resize"}); });

    return {
        // The next event, as a promise that the C++ loop awaits.
        next: function () {
            if (queue.length) return Promise.resolve(queue.shift());
            return new Promise(function (resolve) {
                waiting = resolve;
            });
        },
        // A control's input: "click", "select" (its index), "type" (its text) and "focus".
        control: function (element, token, index, kind) {
            const post = function (type, extra) {
                push(Object.assign({token: token, index: index, type: type}, extra || {}));
            };
            if (kind === "button" || kind === "check") {
                element.addEventListener("click", function () { post("click"); });
            } else if (kind === "select") {
                element.addEventListener("change", function () {
                    post("select", {number: element.selectedIndex});
                });
            } else if (kind === "edit") {
                element.addEventListener("input", function () { post("type", {text: element.value}); });
            }
            element.addEventListener("focus", function () { post("focus"); });
        },
        // A window's keys, its close box and its context menu.
        window: function (element, token) {
            element.addEventListener("keydown", function (event) {
                const type = key(event);
                if (!type) return;
                event.preventDefault();
                event.stopPropagation();
                const at = document.activeElement ? document.activeElement.getBoundingClientRect() : {left: 0, bottom: 0};
                push({token: token, index: -1, type: type, x: Math.round(at.left), y: Math.round(at.bottom)});
            });
            element.addEventListener("cancel", function (event) { event.preventDefault(); });
            element.addEventListener("contextmenu", function (event) {
                event.preventDefault();
                push({token: token, index: -1, type: "menu", x: event.clientX, y: event.clientY});
            });
        },
        // A plain event of a window's own element: a message box's button, the close box, a menu item.
        post: function (element, token, type, number) {
            element.addEventListener("click", function () {
                push({token: token, index: -1, type: type, number: number});
            });
        },
        // The bytes of the file the user picks, with its name; null when cancelled.
        openFile: async function (description, extension) {
            if (window.showOpenFilePicker) {
                try {
                    const [handle] = await window.showOpenFilePicker({
                        types: [{description: description, accept: {"application/octet-stream": [extension]}}],
                        excludeAcceptAllOption: false,
                    });
                    const file = await handle.getFile();
                    return {name: file.name, bytes: new Uint8Array(await file.arrayBuffer())};
                } catch (e) {
                    if (e && e.name === "AbortError") return null;
                    // A picker the browser refuses here (no user gesture, a sandboxed frame): the file
                    // input instead.
                }
            }
            return await new Promise(function (resolve) {
                const input = document.createElement("input");
                input.type = "file";
                input.accept = extension;
                input.style.display = "none";
                document.body.appendChild(input);
                const done = function (value) {
                    input.remove();
                    resolve(value);
                };
                input.addEventListener("cancel", function () { done(null); });
                input.addEventListener("change", async function () {
                    const file = input.files && input.files[0];
                    if (!file) return done(null);
                    done({name: file.name, bytes: new Uint8Array(await file.arrayBuffer())});
                });
                input.click();
            });
        },
        // Where a save goes: a handle of the browser's save picker, "download" where the browser has no
        // such picker, or null when the user cancelled the picker.
        saveTarget: async function (suggestedName, description, extension) {
            if (!window.showSaveFilePicker) return "download";
            try {
                return await window.showSaveFilePicker({
                    suggestedName: suggestedName,
                    types: [{description: description, accept: {"application/octet-stream": [extension]}}],
                });
            } catch (e) {
                if (e && e.name === "AbortError") return null;
                return "download"; // a picker the browser refuses here
            }
        },
        // Writes the bytes through a save picker's handle; "" when written, else the browser's reason.
        write: async function (handle, bytes) {
            try {
                const stream = await handle.createWritable();
                await stream.write(bytes);
                await stream.close();
                return "";
            } catch (e) {
                return String((e && e.message) || e);
            }
        },
        // Hands the bytes to the browser as a download of the given name.
        download: function (name, bytes) {
            const url = URL.createObjectURL(new Blob([bytes], {type: "application/octet-stream"}));
            const link = document.createElement("a");
            link.href = url;
            link.download = name;
            link.style.display = "none";
            document.body.appendChild(link);
            link.click();
            link.remove();
            setTimeout(function () { URL.revokeObjectURL(url); }, 60000);
        },
    };
})();
