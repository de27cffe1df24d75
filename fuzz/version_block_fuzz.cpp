// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as a module's version resource: the walk must answer a
// value or "Key not found" and never read outside the bytes it was given.
#include <cstddef>
#include <cstdint>

#include "about/u_versioninfo.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ResourceModule module;
    module.entries.push_back({16, 1, data, size});
    // An empty input has no address to lock; the platform never hands one out.
    if (data == nullptr) return 0;
    TVersionInfo info(&module);
    for (const char* key : {"ProductName", "productversion", "LegalCopyright", "Comments", ""}) {
        try {
            info.GetValue(key);
        } catch (const Exception&) {
        }
    }
    return 0;
}
