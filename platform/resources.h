// SPDX-License-Identifier: GPL-3.0-or-later
// Resources linked into the program, found the way the desktop platform's
// resource functions find them: a module holds typed, numbered resources; a
// resource is found, loaded and locked to reach its bytes. Our modules are
// tables in memory: the program's own is filled by the resource files linked
// into the executable, and tests build their own.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

using LPCSTR = const char*;
using BOOL = int;
using DWORD = std::uint32_t;

/// An integer resource identifier or type, passed where a name could stand.
inline LPCSTR MAKEINTRESOURCEA(std::uintptr_t id) { return reinterpret_cast<LPCSTR>(id); }
inline const LPCSTR RT_VERSION = MAKEINTRESOURCEA(16);

struct ResourceEntry {
    std::uintptr_t type;
    std::uintptr_t id;
    const std::uint8_t* data;
    std::size_t size;
};

struct ResourceModule {
    std::vector<ResourceEntry> entries;
};

using HMODULE = ResourceModule*;
using HRSRC = const ResourceEntry*;
using HGLOBAL = const ResourceEntry*;

/// The module of the running executable.
HMODULE ProgramModule();

/// Adds a resource to the program's module; used by the generated resource
/// files, whose static objects register their bytes at start-up.
struct ResourceRegistration {
    ResourceRegistration(std::uintptr_t type, std::uintptr_t id, const std::uint8_t* data,
                         std::size_t size);
};

/// Only integer names and types are supported; a text name is never found.
HRSRC FindResourceA(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
const void* LockResource(HGLOBAL loaded);
DWORD SizeofResource(HMODULE module, HRSRC resource);
BOOL FreeResource(HGLOBAL loaded);
