// The stem of a warrior's file, formed from his name.
#include <gtest/gtest.h>

#include "warrior/file_name.h"

TEST(file_base_name, joins_the_first_two_words_cut_to_eight) {
    const struct {
        const char* name;
        const char* stem;
    } cases[] = {
        {"Bob", "Bob"},
        {"Sir John, Jr.", "SirJohn"},
        {"Alexander the Great", "Alexande"},
        {"Alexander Theodore", "Alexande"},
        {"  Grim \t Hammer  ", "GrimHamm"},
        {"Ab:Cd", "AbCd"},
        {"J.R.R.", "JR"},
        {"Supercalifragilistic", "Supercal"},
        {". .", ""},
        {"", ""},
        // A name never leads out of the warriors folder.
        {"../../etc/passwd", "etcpassw"},
        {"..\\boot", "boot"},
        {"a/b", "ab"},
        // Names of Windows devices, in any case, get a file that Windows can open.
        {"Con", "Con_"},
        {"CON", "CON_"},
        {"nul", "nul_"},
        {"Prn.", "Prn_"},
        {"a u x", "au"},
        {"Au X", "AuX_"},
        {"Com1", "Com1_"},
        {"LPT 9", "LPT9_"},
        {"Lpt0", "Lpt0"},
        {"Com10", "Com10"},
        {"Console", "Console"},
        {"Con Air", "ConAir"},
        {"Con_", "Con_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(file_base_name(c.name), c.stem) << '"' << c.name << '"';
    EXPECT_EQ(file_base_name(std::string_view("Nul\0Byte", 8)), "NulByte");
}

TEST(file_base_name, names_the_file_in_warriors) {
    EXPECT_EQ(warrior_file_path("SirJohn"), "warriors/SirJohn.txt");
}
