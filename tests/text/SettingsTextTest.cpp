// The text of the settings file: read as its lines say, kept in the order
// it came, and refused whole where it is no settings file.
#include "text/SettingsText.h"

#include <gtest/gtest.h>

namespace {

using quorlan::SettingsText;

// A key is addressed as "/Group/Key", or "/Key" for a line above the first group. The test reads a
// file as a person might have edited it, changes a copy, and compares the whole text written.
TEST(SettingsTextTest, EachSettingIsReadUnderItsGroupAndWrittenBackInItsPlace)
{
    // Spaces around a key and an unquoted value are dropped. Quotes keep the outer spaces of
    // Save's value, and \" inside them stands for a quote.
    const auto settings = SettingsText::Parse("# kept by hand\r\n"
                                              "Top=first\r\n"
                                              "[Folders]\r\n"
                                              "  Adif = /home/op/logs  \r\n"
                                              "\r\n"
                                              "; a comment\r\n"
                                              "Save=\" /home/op/a \\\"b\\\" \"\r\n"
                                              "[Map]\r\n"
                                              "Home=JO62QM\r\n");
    ASSERT_TRUE(settings.has_value());
    EXPECT_EQ(settings->Read("/Top"), "first");
    EXPECT_EQ(settings->Read("/Folders/Adif"), "/home/op/logs");
    EXPECT_EQ(settings->Read("/Folders/Save"), " /home/op/a \"b\" ");
    EXPECT_EQ(settings->Read("/Map/Home"), "JO62QM");
    EXPECT_EQ(settings->Read("/Map/Nothing"), "");

    SettingsText kept = *settings;
    // The three writes cover a new key, which goes to the end of its group, a known key, which
    // changes where it stands, and a new group, which goes last.
    kept.Write("/Folders/Log", "C:\\logs\n");
    kept.Write("/Map/Home", "KN05");
    kept.Write("/Window/Size", "800x600");
    // Comments, blank lines and carriage returns are not written back. A backslash is doubled and
    // a newline becomes \n, so each value stays on one line.
    EXPECT_EQ(kept.Text(), "Top=first\n"
                           "[Folders]\n"
                           "Adif=/home/op/logs\n"
                           "Save=\" /home/op/a \\\"b\\\" \"\n"
                           "Log=C:\\\\logs\\n\n"
                           "[Map]\n"
                           "Home=KN05\n"
                           "[Window]\n"
                           "Size=800x600\n");
    // Reading the written text and writing it again must change nothing, or settings would drift
    // with every save.
    EXPECT_EQ(SettingsText::Parse(kept.Text())->Text(), kept.Text());
}

TEST(SettingsTextTest, WhatIsNoSettingsFileIsRefusedWhole)
{
    // The last row's value alone is as long as the limit, so the text around it takes the file
    // over. The lone byte E9 is Latin-1; its UTF-8 form, C3 A9, is accepted below.
    const struct
    {
        const char* what;
        std::string text;
    } refused[] = {
        {"a line of neither", "[Map]\nHome=JO62\njust words\n"},
        {"a group unclosed", "[Map\nHome=JO62\n"},
        {"a key of nothing", "[Map]\n=JO62\n"},
        {"bytes that are no UTF-8", "[Map]\nHome=caf\xe9\n"},
        {"more than the program keeps",
         "[Map]\nHome=" + std::string(SettingsText::kMostBytes, 'A') + "\n"},
    };
    for (const auto& file : refused)
        EXPECT_FALSE(SettingsText::Parse(file.text).has_value()) << file.what;
    EXPECT_TRUE(SettingsText::Parse("").has_value()) << "an empty file holds no settings";
    EXPECT_TRUE(SettingsText::Parse("[Map]\nHome=caf\xc3\xa9\n").has_value());
}

} // namespace
