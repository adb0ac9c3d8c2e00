// SPDX-License-Identifier: Apache-2.0
// Opens every dialog template on real widgets, as a plain dialog without logic, and saves each window
// as template_<id>.png. Usage: render_templates [--sample] [<id>:<RRGGBB> ...] <output folder>
//   --sample      fills each list with one entry and each edit with a short text, to judge heights
//   <id>:<RRGGBB> paints that template's window in the colour, its static texts without a background
// The texts are in the user's language (TARNWICK_LANGUAGE=fr for French).
#include "language/user_language.h"
#include "platform/dialog.h"
#include "platform/qt/qt_test_driver.h"
#include "resources/dialog_templates.h"
#include "resources/icon.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

namespace {

class PreviewDialog : public CDialogEx {
  public:
    PreviewDialog(const DialogTemplate& t, bool sample, const COLORREF* colour)
        : CDialogEx(t, nullptr), sample_(sample), colour_(colour) {}

    bool OnInitDialog() override {
        if (sample_)
            for (auto& c : controls()) {
                if (c->kind() == ControlKind::Edit) c->setText(u"Text 123");
                if (c->kind() == ControlKind::DropList) c->setCurSel(c->addString(u"Entry"));
            }
        return CDialogEx::OnInitDialog();
    }
    void OnPaint(CDC& dc) override {
        if (colour_) dc.FillSolidRect(GetClientRect(), *colour_);
    }
    BrushRef OnCtlColor(CtlColorDC& dc, Control& c, CtlColor category) override {
        if (!colour_ || category != CtlColor::Static) return CDialogEx::OnCtlColor(dc, c, category);
        dc.SetBkMode(TRANSPARENT);
        return hollowBrush();
    }

  private:
    bool sample_;
    const COLORREF* colour_;
};

int usage() {
    std::fprintf(stderr, "usage: render_templates [--sample] [<id>:<RRGGBB> ...] <output folder>\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    installProgramIcons();
    chooseUserLanguage();
    bool sample = false;
    std::map<int, COLORREF> colours;
    std::string folder;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--sample") {
            sample = true;
        } else if (auto colon = arg.find(':'); colon != std::string::npos && arg.size() == colon + 7) {
            const unsigned long rgb = std::strtoul(arg.c_str() + colon + 1, nullptr, 16);
            colours[std::atoi(arg.c_str())] =
                RGB(static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8), static_cast<int>(rgb));
        } else if (folder.empty()) {
            folder = arg;
        } else {
            return usage();
        }
    }
    if (folder.empty()) return usage();
    std::filesystem::create_directories(folder);

    QtTestDriver driver;
    int failures = 0;
    for (const DialogTemplate* t : allDialogTemplates()) {
        const std::string path = folder + "/template_" + std::to_string(t->id) + ".png";
        driver.expectDialog(t->id, [&](QtDialogHandle& h) {
            if (!h.saveImage(path)) ++failures;
            h.pressEscape();
        });
        const auto colour = colours.find(t->id);
        PreviewDialog dlg(*t, sample, colour == colours.end() ? nullptr : &colour->second);
        dlg.DoModal();
        std::printf("%s\n", path.c_str());
    }
    for (const std::string& problem : driver.problems) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        ++failures;
    }
    return failures == 0 ? 0 : 1;
}
