// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled exact index's source: the built index's exact keys written
// out as constant C++ data, read back by a one-off query without building.
#include <unordered_map>

#include "names/index.h"

namespace query::detail {

// A C++ string literal for any bytes, in lines of moderate length; octal
// escapes of three digits never run into the next character.
void WriteLiteral(std::string_view bytes, std::string& out) {
    out += "    \"";
    std::size_t column = 0;
    for (const char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u == '"' || u == '\\') {
            out += '\\';
            out += c;
            column += 2;
        } else if (u < 0x20 || u >= 0x7F || u == '?') {
            out += '\\';
            out += static_cast<char>('0' + ((u >> 6) & 7));
            out += static_cast<char>('0' + ((u >> 3) & 7));
            out += static_cast<char>('0' + (u & 7));
            column += 4;
        } else {
            out += c;
            ++column;
        }
        if (column >= 90) {
            out += "\"\n    \"";
            column = 0;
        }
    }
    out += "\"";
}

std::string Index::WriteSource() {
    EnsureBase();
    // Every text once, in one blob.
    std::string blob;
    std::unordered_map<std::string, exact_index::TextRef> placed;
    auto place = [&](std::string_view s) {
        const auto [at, added] = placed.try_emplace(std::string(s));
        if (added) {
            at->second = {static_cast<std::uint32_t>(blob.size()),
                          static_cast<std::uint32_t>(s.size())};
            blob.append(s);
        }
        return at->second;
    };
    // Only the base entries: density tables are never part of it.
    const std::size_t base = Units.size() + Categories.size() + Subcategories.size();
    const auto ref = [](exact_index::TextRef r) {
        return "{" + std::to_string(r.at) + ", " + std::to_string(r.size) + "}";
    };
    std::string entries, keys;
    for (std::uint32_t e = 0; e < base; ++e) {
        const Entry& x = entries_[e];
        const int rank = x.kind == Kind::kUnit ? ListRank(x.index) : 0;
        entries += "    {static_cast<Kind>(" + std::to_string(static_cast<int>(x.kind)) + "), " +
                   (x.density_category ? "true" : "false") + ", " + std::to_string(x.tier) + ", " +
                   std::to_string(x.category_pos) + ", " + std::to_string(x.index) + ", " +
                   std::to_string(x.category_id) + ", " + std::to_string(x.subcategory_id) + ", " +
                   ref(place(x.text)) + ", " + ref(place(x.folded)) + ", " + std::to_string(rank) +
                   "},\n";
    }
    // By folded text, then in the order the built index meets them.
    std::vector<std::uint32_t> order(keys_.size());
    for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return keys_[a].folded < keys_[b].folded;
    });
    for (const std::uint32_t i : order) {
        const Key& k = keys_[i];
        if (k.entry >= base) continue;
        keys += "    {" + ref(place(k.folded)) + ", " + ref(place(k.exact)) + ", " +
                std::to_string(k.entry) + ", static_cast<Match>(" +
                std::to_string(static_cast<int>(k.kind)) + ")},\n";
    }
    std::string out =
        "// Written by quorvel-exact-index from the catalogue rows at build time.\n"
        "#include \"names/exact_index.h\"\n\n"
        "#include <iterator>\n\n"
        "namespace query::exact_index {\n"
        "namespace {\n\n"
        "// clang-format off\n"
        "constexpr char kBlob[] =\n";
    WriteLiteral(blob, out);
    out += ";\n\nconstexpr EntryRow kEntries[] = {\n" + entries + "};\n\n";
    out += "constexpr KeyRow kKeys[] = {\n" + keys + "};\n";
    out +=
        "// clang-format on\n\n"
        "constexpr Table kTable{kBlob, kKeys, std::size(kKeys), kEntries, std::size(kEntries), " +
        std::to_string(Units.size()) + ", " + std::to_string(Categories.size()) + ", " +
        std::to_string(Subcategories.size()) +
        "};\n\n"
        "}  // namespace\n\n"
        "const Table* Compiled() { return &kTable; }\n\n"
        "}  // namespace query::exact_index\n";
    return out;
}

}  // namespace query::detail
