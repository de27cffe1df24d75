// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "about/u_versioninfo.h"
#include "about/version_block.h"

namespace {

// A module holding one block as version resource 1, in a heap allocation of
// exactly the block's size so that the sanitizer sees any read past its end.
class TestModule {
public:
    explicit TestModule(const std::vector<std::uint8_t>& block, std::uintptr_t id = 1)
        : bytes_(new std::uint8_t[block.size() + (block.empty() ? 1 : 0)]) {
        if (!block.empty()) std::memcpy(bytes_.get(), block.data(), block.size());
        module_.entries.push_back({16, id, bytes_.get(), block.size()});
    }
    HMODULE handle() { return &module_; }

private:
    std::unique_ptr<std::uint8_t[]> bytes_;
    ResourceModule module_;
};

std::string Lookup(TVersionInfo& info, const std::string& key) {
    try {
        return info.GetValue(key);
    } catch (const Exception& e) {
        return "<" + e.Message() + ">";
    }
}

VersionNode FixedRoot(std::vector<VersionNode> children, std::uint32_t signature = 0xFEEF04BD) {
    VersionNode root = WordsNode("VS_VERSION_INFO", {signature, 0x00010000, 0x00020000, 0,
                                                     0x00020000, 0, 0x3F, 0, 4, 1, 0, 0, 0});
    root.children = std::move(children);
    return root;
}

VersionNode Table(const std::string& key,
                  std::vector<std::pair<std::string, std::string>> strings) {
    VersionNode table = ParentNode(key, {});
    for (const auto& [k, v] : strings) table.children.push_back(TextNode(k, v));
    return table;
}

std::vector<std::uint8_t> Block(std::vector<VersionNode> tables,
                                std::uint32_t signature = 0xFEEF04BD) {
    return WriteVersionNode(
        FixedRoot({ParentNode("StringFileInfo", std::move(tables))}, signature));
}

TEST(ProgramVersionBlock, GivesTheProductStrings) {
    TVersionInfo info(ProgramModule());
    EXPECT_EQ(info.GetValue("ProductName"), "Quorvel");
    EXPECT_EQ(info.GetValue("ProductVersion"), "2.0.0.0");
    EXPECT_EQ(info.GetValue("LegalCopyright"), "Tessaline");
    EXPECT_EQ(info.GetValue("CompanyName"), "Tessaline");
    EXPECT_EQ(info.GetValue("OriginalFilename"), "quorvel.exe");
    EXPECT_EQ(info.GetValue("Comments"), "");
    EXPECT_EQ(info.GetValue("InternalName"), "");
    EXPECT_EQ(info.GetValue("productversion"), "2.0.0.0");
    EXPECT_EQ(Lookup(info, "Product"), "<Key not found>");
}

// The block's version strings are the project version, not a second copy of
// it that could drift from the package's.
TEST(ProgramVersionBlock, CarriesTheProjectVersion) {
    TVersionInfo info(ProgramModule());
    EXPECT_EQ(info.GetValue("ProductVersion"), QUORVEL_VERSION_QUAD);
    EXPECT_EQ(info.GetValue("FileVersion"), QUORVEL_VERSION_QUAD);
}

TEST(ProgramVersionBlock, HasTheFixedRecordAndTranslationTheWindowsLayoutGives) {
    HRSRC found = FindResourceA(ProgramModule(), MAKEINTRESOURCEA(1), RT_VERSION);
    ASSERT_NE(found, nullptr);
    const auto* b =
        static_cast<const std::uint8_t*>(LockResource(LoadResource(ProgramModule(), found)));
    const std::size_t size = SizeofResource(ProgramModule(), found);
    auto word = [&](std::size_t at) {
        return b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
               static_cast<std::uint32_t>(b[at + 3]) << 24;
    };
    EXPECT_EQ(b[0] | b[1] << 8, static_cast<int>(size));  // root length covers the block
    EXPECT_EQ(b[2] | b[3] << 8, 52);                      // fixed record: 13 words
    // Header: 6 bytes + "VS_VERSION_INFO" and its zero (32) = 38, padded to 40.
    const std::uint32_t expected[] = {0xFEEF04BD, 0x00010000, 0x00020000, 0, 0x00020000, 0, 0x3F,
                                      0,          4,          1,          0, 0,          0};
    for (std::size_t i = 0; i < 13; ++i) EXPECT_EQ(word(40 + 4 * i), expected[i]) << "word " << i;
    EXPECT_EQ(word(size - 4), 0x04E40409u);  // the Translation word closes the block
}

TEST(VersionInfo, ModuleWithoutVersionResourceCannotBeRead) {
    ResourceModule empty;
    EXPECT_THROW(
        {
            try {
                TVersionInfo info(&empty);
            } catch (const Exception& e) {
                EXPECT_EQ(e.Message(), "Unable to load version info resource");
                throw;
            }
        },
        Exception);
    TestModule other_id(Block({Table("040904E4", {{"ProductName", "X"}})}), 2);
    EXPECT_THROW(TVersionInfo info(other_id.handle()), Exception);
}

TEST(VersionInfo, FirstOfDuplicatedKeysAndOnlyTheLastTable) {
    TestModule m(Block({Table("040904E4", {{"OnlyFirst", "1"}, {"Shared", "first table"}}),
                        Table("040704B0", {{"Shared", "a"}, {"shared", "b"}, {"Empty", ""}})}));
    TVersionInfo info(m.handle());
    EXPECT_EQ(Lookup(info, "SHARED"), "a");
    EXPECT_EQ(Lookup(info, "Empty"), "");
    EXPECT_EQ(Lookup(info, "OnlyFirst"), "<Key not found>");
}

TEST(VersionInfo, ValueLengthZeroGivesEmptyText) {
    VersionNode string = TextNode("Comments", "ignored text");
    string.value_length = 0;
    VersionNode table = Table("040904E4", {});
    table.children.push_back(string);
    TestModule m(Block({table}));
    TVersionInfo info(m.handle());
    EXPECT_EQ(Lookup(info, "Comments"), "");
}

TEST(VersionInfo, UnknownNodeBelowTheRootEndsTheWalkSuccessfully) {
    VersionNode root = FixedRoot({ParentNode("StringFileInfo", {Table("040904E4", {{"A", "1"}})}),
                                  ParentNode("Unknown", {}),
                                  ParentNode("StringFileInfo", {Table("040904E4", {{"B", "2"}})})});
    TestModule m(WriteVersionNode(root));
    TVersionInfo info(m.handle());
    EXPECT_EQ(Lookup(info, "A"), "1");
    EXPECT_EQ(Lookup(info, "B"), "<Key not found>");
}

TEST(VersionInfo, RootWithoutFixedRecordStillYieldsEveryString) {
    VersionNode root =
        ParentNode("VS_VERSION_INFO",
                   {ParentNode("StringFileInfo", {Table("040904E4", {{"A", "1"}, {"B", "2"}})})});
    TestModule m(WriteVersionNode(root));
    TVersionInfo info(m.handle());
    EXPECT_EQ(Lookup(info, "A"), "1");
    EXPECT_EQ(Lookup(info, "B"), "2");  // walked again, same strings
    EXPECT_EQ(Lookup(info, "A"), "1");
}

TEST(VersionInfo, WrongSignatureAnswersKeyNotFoundEveryTime) {
    TestModule m(Block({Table("040904E4", {{"A", "1"}})}, 0xFEEF04BC));
    TVersionInfo info(m.handle());
    EXPECT_EQ(Lookup(info, "A"), "<Key not found>");
    EXPECT_EQ(Lookup(info, "A"), "<Key not found>");
}

TEST(VersionInfo, TableKeysMustGiveTwoHexadecimalNumbers) {
    const struct {
        const char* key;
        bool readable;
        // clang-format off
    } cases[] = {
        {"040904E4", true}, {"040904e4", true}, {"04090", true}, {"040904E4tail", true},
        {"0409", false},    {"04", false},     {"", false},      {"0409G4E4", false},
        {"04X904E4", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        TestModule m(Block({Table(c.key, {{"A", "1"}})}));
        TVersionInfo info(m.handle());
        EXPECT_EQ(Lookup(info, "A"), c.readable ? "1" : "<Key not found>") << '"' << c.key << '"';
    }
}

// The reader must never read outside the block, whatever its lengths say.
TEST(VersionInfo, BrokenLengthsFailTheWalkWithoutReadingOutsideTheBlock) {
    std::vector<VersionNode> shapes;
    {
        VersionNode root =
            FixedRoot({ParentNode("StringFileInfo", {Table("040904E4", {{"A", "1"}})})});
        root.length_override = 0xFFFF;  // root reaches past the block
        shapes.push_back(root);
    }
    {
        VersionNode table = Table("040904E4", {{"A", "1"}});
        table.children[0].length_override = 4;  // shorter than its own header
        shapes.push_back(FixedRoot({ParentNode("StringFileInfo", {table})}));
    }
    {
        VersionNode table = Table("040904E4", {{"A", "1"}});
        table.length_override = 0x4000;  // children area past the block
        shapes.push_back(FixedRoot({ParentNode("StringFileInfo", {table})}));
    }
    for (const VersionNode& shape : shapes) {
        TestModule m(WriteVersionNode(shape));
        TVersionInfo info(m.handle());
        EXPECT_EQ(Lookup(info, "A"), "<Key not found>");
    }

    // Every truncation of a good block, and a text without its terminating zero.
    const std::vector<std::uint8_t> good = Block({Table("040904E4", {{"ProductName", "Quorvel"}})});
    for (std::size_t n = 0; n < good.size(); ++n) {
        TestModule m(std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(n)));
        TVersionInfo info(m.handle());
        EXPECT_EQ(Lookup(info, "ProductName"), "<Key not found>") << n << " bytes";
    }
}

// The platform may hand out more bytes than the root node covers; the walk
// stops at the root's end and never reads the padding as nodes.
TEST(VersionInfo, BytesPastTheRootNodeAreNotWalked) {
    const struct {
        const char* label;
        std::size_t count;
        std::uint8_t fill;
    } paddings[] = {{"Zeros", 16, 0x00}, {"OddOnes", 7, 0xFF}, {"OneByte", 1, 0x01}};
    for (const auto& p : paddings) {
        std::vector<std::uint8_t> block =
            Block({Table("040904E4", {{"ProductName", "Quorvel"}, {"B", "x"}})});
        block.insert(block.end(), p.count, p.fill);
        TestModule m(block);
        TVersionInfo info(m.handle());
        EXPECT_EQ(Lookup(info, "ProductName"), "Quorvel") << p.label;
        EXPECT_EQ(Lookup(info, "B"), "x") << p.label;
    }
}

// The last node of the block claims bytes the block does not have; its
// parents' lengths are right, so only the node's own length can tell. The
// lookup that starts the failed walk answers "Key not found", whichever key it
// asks for (a later one searches what the walk had read by then).
TEST(VersionInfo, ALastStringRunningPastTheBlockFailsTheWalk) {
    VersionNode table = Table("040904E4", {{"ProductName", "Quorvel"}, {"B", "x"}});
    const std::uint16_t real =
        static_cast<std::uint16_t>(WriteVersionNode(table.children.back()).size());
    for (std::uint16_t past : {std::uint16_t{2}, std::uint16_t{8}, std::uint16_t{0x100}}) {
        table.children.back().length_override = static_cast<std::uint16_t>(real + past);
        for (const char* key : {"ProductName", "B"}) {
            TestModule m(Block({table}));
            TVersionInfo info(m.handle());
            EXPECT_EQ(Lookup(info, key), "<Key not found>") << key << ", " << past << " bytes past";
        }
    }
}

TEST(VersionInfo, EveryCorruptedByteIsHandledWithoutReadingOutside) {
    const std::vector<std::uint8_t> good =
        Block({Table("040904E4", {{"ProductName", "Quorvel"}, {"B", "x"}})});
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (std::uint8_t v : {std::uint8_t{0x00}, std::uint8_t{0xFF}, std::uint8_t{0x7F}}) {
            std::vector<std::uint8_t> bad = good;
            bad[i] = v;
            TestModule m(bad);
            TVersionInfo info(m.handle());
            // Whatever the corruption, the answer is a value or "Key not found"
            // (Lookup lets any other exception fail the test).
            Lookup(info, "ProductName");
            Lookup(info, "B");
        }
    }
}

// A text node of raw 16-bit units, to reach what no UTF-8 text writes (lone
// surrogates).
VersionNode UnitsNode(const std::string& key, const std::vector<std::uint16_t>& units) {
    VersionNode node;
    node.key = key;
    node.type = 1;
    for (std::uint16_t u : units) {
        node.value.push_back(static_cast<std::uint8_t>(u & 0xFF));
        node.value.push_back(static_cast<std::uint8_t>(u >> 8));
    }
    node.value_length = static_cast<std::uint16_t>(units.size());
    return node;
}

TEST(VersionInfo, TextIsDecodedFromUtf16ToUtf8) {
    // clang-format off
    const struct {
        std::vector<std::uint16_t> units;  // zero-terminated
        const char* utf8;
    } cases[] = {
        {{'A', 0x007F, 0},        "A\x7F"},
        {{0x0080, 0x07FF, 0},     "\xC2\x80\xDF\xBF"},            // the two-byte forms' ends
        {{0x0800, 0xFFFF, 0},     "\xE0\xA0\x80\xEF\xBF\xBF"},    // the three-byte forms' ends
        {{0xD83D, 0xDE00, 0},     "\xF0\x9F\x98\x80"},            // U+1F600
        {{0xD800, 0xDC00, 0xDBFF, 0xDFFF, 0}, "\xF0\x90\x80\x80\xF4\x8F\xBF\xBF"},
        {{0xD83D, 'B', 0},        "?B"},                          // a high surrogate alone
        {{0xDE00, 'B', 0},        "?B"},                          // a low one alone
        {{'x', 0xD83D, 0},        "x?"},                          // a pair cut by the end
    };
    // clang-format on
    for (const auto& c : cases) {
        VersionNode table = Table("040904E4", {});
        table.children.push_back(UnitsNode("Text", c.units));
        table.children.push_back(TextNode("After", "next"));
        TestModule m(Block({table}));
        TVersionInfo info(m.handle());
        EXPECT_EQ(Lookup(info, "Text"), c.utf8) << c.units.size() << " units";
        // The walk goes on after the text, at the end the decoding found.
        EXPECT_EQ(Lookup(info, "After"), "next");
    }
}

TEST(VersionBlockWriter, WritesUtf8TextAsUtf16) {
    const std::string text = "\u00E9\u0800\u20AC\U0001F600";
    const VersionNode node = TextNode("Comments", text);
    const std::vector<std::uint8_t> expected = {0xE9, 0x00, 0x00, 0x08, 0xAC, 0x20,
                                                0x3D, 0xD8, 0x00, 0xDE, 0x00, 0x00};
    EXPECT_EQ(node.value, expected);
    EXPECT_EQ(node.value_length, 6);  // 16-bit units, the zero included
    TestModule m(Block({Table("040904E4", {{"Comments", text}, {"After", "x"}})}));
    TVersionInfo info(m.handle());
    EXPECT_EQ(Lookup(info, "Comments"), text);
    EXPECT_EQ(Lookup(info, "After"), "x");
}

TEST(VersionBlockWriter, RefusesTextThatIsNotUtf8) {
    for (const char* bad : {"\xC3", "a\x80", "\xC0\x80", "\xE0\x80\x80", "\xED\xA0\x80",
                            "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80", "\xE2\x82"})
        EXPECT_THROW(TextNode("Comments", bad), std::invalid_argument) << bad;
    // The description's strings go the same way, so the build names the line.
    const VersionDescription d =
        ParseVersionDescription("table 040904E4\nstring Comments caf\xE9\n");
    EXPECT_THROW(VersionTree(d), std::invalid_argument);
}

TEST(VersionDescription, ReadsCrLfLineEndsAsTheLinesThemselves) {
    const std::string lines[] = {"# comment",
                                 "file_version 2.1.3.4",
                                 "flags_mask 0x3F",
                                 "table 040904E4",
                                 "string A  two words ",
                                 "string Empty",
                                 "",
                                 "translation 0x0409 1252"};
    std::string lf, crlf;
    for (const std::string& line : lines) {
        lf += line + "\n";
        crlf += line + "\r\n";
    }
    const VersionDescription a = ParseVersionDescription(lf);
    const VersionDescription b = ParseVersionDescription(crlf);
    EXPECT_EQ(WriteVersionNode(VersionTree(b)), WriteVersionNode(VersionTree(a)));
    EXPECT_EQ(b.file_version_ls, 0x00030004u);
    EXPECT_EQ(b.flags_mask, 0x3Fu);
    ASSERT_EQ(b.tables.size(), 1u);
    EXPECT_EQ(b.tables[0].key, "040904E4");
    ASSERT_EQ(b.tables[0].strings.size(), 2u);
    EXPECT_EQ(b.tables[0].strings[0].second, "two words");
    EXPECT_EQ(b.tables[0].strings[1].second, "");
    EXPECT_EQ(b.translations, std::vector<std::uint32_t>{0x04E40409u});
}

TEST(VersionDescription, RefusesLinesItDoesNotKnow) {
    EXPECT_THROW(ParseVersionDescription("file_version 2.0.0\n"), std::invalid_argument);
    EXPECT_THROW(ParseVersionDescription("file_version 2.65536.0.0\n"), std::invalid_argument);
    EXPECT_THROW(ParseVersionDescription("product_version 2.0.0.0.1\n"), std::invalid_argument);
    EXPECT_EQ(ParseVersionDescription("file_version 65535.1.2.3\n").file_version_ms, 0xFFFF0001u);
    EXPECT_THROW(ParseVersionDescription("string A b\n"), std::invalid_argument);
    EXPECT_THROW(ParseVersionDescription("colour red\n"), std::invalid_argument);
    VersionDescription d = ParseVersionDescription(
        "# comment\nfile_version 2.1.3.4\ntable 040904E4\nstring A  two words \ntranslation 0x0409 "
        "1252\n");
    EXPECT_EQ(d.file_version_ms, 0x00020001u);
    EXPECT_EQ(d.file_version_ls, 0x00030004u);
    ASSERT_EQ(d.tables.size(), 1u);
    EXPECT_EQ(d.tables[0].strings[0], (std::pair<std::string, std::string>{"A", "two words"}));
    EXPECT_EQ(d.translations, std::vector<std::uint32_t>{0x04E40409u});
}

}  // namespace
