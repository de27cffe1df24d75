// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/resources.h"

namespace {

// Integer identifiers are the values below 0x10000 passed in a pointer.
bool IsIntResource(LPCSTR name) { return (reinterpret_cast<std::uintptr_t>(name) >> 16) == 0; }

}  // namespace

HMODULE ProgramModule() {
    static ResourceModule program;
    return &program;
}

ResourceRegistration::ResourceRegistration(std::uintptr_t type, std::uintptr_t id,
                                           const std::uint8_t* data, std::size_t size) {
    ProgramModule()->entries.push_back({type, id, data, size});
}

HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type) {
    if (module == nullptr || !IsIntResource(name) || !IsIntResource(type)) return nullptr;
    const auto id = reinterpret_cast<std::uintptr_t>(name);
    const auto kind = reinterpret_cast<std::uintptr_t>(type);
    for (const ResourceEntry& e : module->entries)
        if (e.type == kind && e.id == id) return &e;
    return nullptr;
}

// Resources live in the executable's read-only data for the whole run, so
// loading hands out the entry itself and freeing has nothing to release.
HGLOBAL LoadResource(HMODULE module, HRSRC resource) {
    return (module == nullptr) ? nullptr : resource;
}

const void* LockResource(HGLOBAL loaded) { return loaded == nullptr ? nullptr : loaded->data; }

DWORD SizeofResource(HMODULE module, HRSRC resource) {
    return (module == nullptr || resource == nullptr) ? 0 : static_cast<DWORD>(resource->size);
}

BOOL FreeResource(HGLOBAL) { return 0; }
