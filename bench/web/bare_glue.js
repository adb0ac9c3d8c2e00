// SPDX-License-Identifier: Apache-2.0
// The bare page's one event source: its dialog's keys, awaited by its modal loop as the page's are.
Module["bare"] = (function () {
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
    return {
        next: function () {
            if (queue.length) return Promise.resolve(queue.shift());
            return new Promise(function (resolve) { waiting = resolve; });
        },
        window: function (element) {
            element.addEventListener("keydown", function (event) {
                if (event.key !== "Escape") return;
                event.preventDefault();
                push("cancel");
            });
            element.addEventListener("cancel", function (event) { event.preventDefault(); });
        },
    };
})();
