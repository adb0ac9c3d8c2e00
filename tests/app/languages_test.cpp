// SPDX-License-Identifier: Apache-2.0
// The same steps save the same bytes in every language: the lists store positions and the rules compare
// the sources' texts, whatever the windows show.
#include "main_window_fixture.h"

#include "language/translation.h"
#include "rules/main_window_rules.h"
#include "rules/mms_texts.h"
#include "system/text.h"
#include "tests/support/case_name.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

class EveryLanguage : public MainWindowTest, public ::testing::WithParamInterface<std::string> {
  protected:
    void TearDown() override { useLanguage(""); }

    // The user's steps in the main window and the 4G setup, by position, then a save; what the main
    // window's Language label and Mode list showed is kept to tell that the language was in use.
    std::vector<std::uint8_t> saveAfterTheSteps(const std::string& name) {
        std::ranges::fill(testImage().bytes(), std::uint8_t{0});
        run([&](CTarnwickDlg& d) {
            languageLabel_ = d.GetDlgItemText(1003);
            d.userSelect(main_ids::MODE, 2);
            modeShown_ = shown(d, main_ids::MODE);
            d.userSelect(main_ids::LANGUAGE, 8);
            d.userSelect(main_ids::SHOT_NUMBER, 2);
            d.userSelect(main_ids::PIR_SENSITIVITY, 2);
            d.userSelect(main_ids::DATE_STAMP, 2);
            d.userSelect(main_ids::INTERVAL_UNIT, 1);
            d.userSelect(main_ids::RECORD_AUDIO, 0);
            d.userType(main_ids::VIDEO_LENGTH, u"30");
            d.userType(main_ids::INTERVAL, u"7");
            ws_.expectDialog(IDD_MMS_SETUP, [](CDialogEx& setup) {
                setup.userSelect(mms_ids::MODE, 1);
                setup.userSelect(mms_ids::SEND_VIA, 2);
                setup.userSelect(mms_ids::NET_STATUS, 1);
                setup.userSelect(mms_ids::MMS_STATUS, 1);
                setup.userSelect(mms_ids::SMTP_ENCRYPT, 2);
                setup.userType(mms_ids::NET_APN, u"internet");
                setup.userClick(IDOK);
            });
            d.userClick(main_ids::SETUP_4G);
            userSaves(d, path(name));
        });
        return readFile(path(name));
    }

    std::u16string languageLabel_;
    std::u16string modeShown_;
};

TEST_P(EveryLanguage, SavesTheBytesTheSourcesTextsSave) {
    const std::vector<std::uint8_t> inSources = saveAfterTheSteps("sources.cfg");
    const std::u16string sourceLabel = languageLabel_;
    const std::u16string sourceMode = modeShown_;
    ASSERT_EQ(inSources.size(), 1660u);

    ASSERT_TRUE(useLanguage(GetParam()));
    const std::vector<std::uint8_t> translated = saveAfterTheSteps("translated.cfg");
    EXPECT_EQ(translated, inSources);
    if (GetParam() != "en") {
        // Else the comparison above would hold without any translation at all.
        EXPECT_NE(languageLabel_, sourceLabel);
        EXPECT_NE(modeShown_, sourceMode);
    }
}

INSTANTIATE_TEST_SUITE_P(Catalogues, EveryLanguage, ::testing::ValuesIn([] {
                             std::vector<std::string> codes;
                             for (std::string_view c : catalogueLanguages())
                                 codes.emplace_back(c);
                             return codes;
                         }()),
                         [](const auto& p) { return caseName(p.param); });

} // namespace
