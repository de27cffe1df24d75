// SPDX-License-Identifier: GPL-3.0-or-later
// Put before the module's loader by the build: the module compiled early by
// the page's head is instantiated here. Without it (a browser without
// streaming compilation, a host that serves the wasm as another type), the
// bytes are fetched whole, then compiled.
Module.instantiateWasm = function (imports, receive) {
  const early = self.quorvelCompiled || Promise.resolve(null);
  early
    .then((compiled) => compiled || fetch(locateFile('quorvel.wasm'), {credentials: 'same-origin'})
      .then((response) => {
        if (!response.ok) throw new Error('quorvel.wasm: HTTP ' + response.status);
        return response.arrayBuffer();
      })
      .then((bytes) => WebAssembly.compile(bytes)))
    .then((compiled) => WebAssembly.instantiate(compiled, imports).then((instance) => receive(instance, compiled)))
    .catch((reason) => abort(reason));
  return {};
};
