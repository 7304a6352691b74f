// Injected at document start into top-level pages of our own origin only.
// The token proves to the host that a message comes from this script: frames of other
// origins can reach the message channel, but not this closure.
(() => {
  if (window.__ORVANA__) return;
  const token = '@TOKEN@';
  const channel = window.webkit.messageHandlers.orvana;
  const listeners = new Map();

  const call = async (name, args) => {
    let reply;
    try {
      reply = await channel.postMessage(JSON.stringify({ token, name, args: args ?? {} }));
    } catch (error) {
      throw new Error(typeof error === 'string' ? error : (error && error.message) || String(error));
    }
    return reply === undefined || reply === '' ? null : JSON.parse(reply);
  };

  const bridge = {
    invoke: (name, args) => call(name, args),
    listen(name, handler) {
      if (!listeners.has(name)) listeners.set(name, new Set());
      listeners.get(name).add(handler);
      return () => listeners.get(name)?.delete(handler);
    },
    startDragging: () => call('start_dragging'),
    toggleMaximize: () => call('toggle_maximize'),
    openExternal: (url) => call('open_external', { url }),
    // Called by the host to deliver an event.
    dispatch(name, payload) {
      for (const handler of [...(listeners.get(name) ?? [])]) {
        try {
          handler(payload);
        } catch (error) {
          console.error(`Handler for ${name} failed:`, error);
        }
      }
    },
  };
  Object.defineProperty(window, '__ORVANA__', { value: Object.freeze(bridge), enumerable: false });
})();
