// SPDX-License-Identifier: Apache-2.0
// Any bytes as a config file, taken through one window headless per input: the main window loads the
// file, then one of the timer, password, serial-number, time-lapse, organisation-name and 4G dialogs
// opens over it and is confirmed (or refused, then left), or the user works the main window's own
// commands (which may open dialogs in turn); the main window then saves, loads the saved file and saves
// it again.
//
// The first byte picks the path (PATHS below; libFuzzer's coverage finds each value quickly, and the
// seed corpus holds each), so that an input runs a short session and the run reaches many inputs a
// second while every window and every check is still reached across inputs. The next 1660 bytes are the
// file; the loader never reads past them, so the bytes after them are free: they choose what the user
// picks and types. A shorter input is a file the loader refuses; the session then goes on over the
// defaults.
//
// Invariants: the saved file is exactly 1660 bytes, the negated image; the bytes that belong to no
// field and the aux fields come out as they went in; every dialog changes its own fields only, and only
// to values in range (digits 0-9, times of day, a time-lapse period, texts within their fields); every
// list shows an entry it has or none; a saved file loads and saves again to the same bytes, the
// interval aside, which is encoded afresh from what the window shows; no file stays open and no other
// file is left beside the saved ones.
//
// The files live in memory (memory_file_ops.h): the load and save code is the same as on a disk, and a
// session costs no flush. The real disk's round trip is the ordinary tests' business.
#include "feature_scripts.h"
#include "memory_file_ops.h"
#include "mms_script.h"

#include "app/tarnwick_dlg.h"
#include "platform/ddx.h"
#include "presets/mail_providers.h"
#include "resources/dialog_templates.h"
#include "rules/interval_code.h"
#include "rules/main_window_rules.h"
#include "settings/config_file.h"
#include "system/removable_volumes.h"
#include "system/text.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

// What the first byte of an input picks (modulo the count): the main window's own commands, or one
// dialog opened from it.
constexpr std::array<int, 7> PATHS = {0,
                                      main_ids::TIMER,
                                      main_ids::SETUP_4G,
                                      main_ids::PASSWORD_ON,
                                      main_ids::SERIAL_NO_ON,
                                      main_ids::TIME_LAPSE_ON,
                                      main_ids::ORG_NAME_ON};

// The real folder holds the mail-provider accounts only; the config files are in memory.
std::filesystem::path scratch;
MemoryFileOps files;
// Short names, so that a name handed to a file dialog needs no allocation of its own.
constexpr std::string_view IN_FILE = "/m/in.cfg", OUT_FILE = "/m/out.cfg", AGAIN_FILE = "/m/again.cfg";

std::filesystem::path makeScratchFolder() {
    std::string base =
        access("/dev/shm", W_OK) == 0 ? "/dev/shm" : std::filesystem::temp_directory_path().string();
    std::string name = base + "/tarnwick-fuzz-XXXXXX";
    FUZZ_REQUIRE(mkdtemp(name.data()) != nullptr);
    return name;
}

void writeFile(const std::filesystem::path& p, const std::uint8_t* data, std::size_t size) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    FUZZ_REQUIRE(out.good());
}

const Bytes& readFile(std::string_view p) {
    const Bytes* bytes = files.find(p);
    FUZZ_REQUIRE(bytes != nullptr);
    return *bytes;
}

class MainWindowSession {
  public:
    MainWindowSession(Session& s, const std::uint8_t* data, std::size_t size)
        : s_(s), data_(data), size_(size) {}

    // The path is a feature dialog's button, or 0 for the main window's own commands.
    void run(CTarnwickDlg& d, int path) {
        checkControls(d, false);
        paintAndColour(d);
        load(d);
        if (path != 0) {
            openDialog(d, path);
        } else {
            for (int steps = 0; steps < 8 && !s_.choose.empty(); ++steps)
                act(d);
        }
        save(d);
        d.userClick(main_ids::EXIT);
        FUZZ_REQUIRE(d.isEnded() && d.result() == IDCANCEL);
    }

  private:
    void load(CTarnwickDlg& d) {
        const Image before = imageBytes();
        const std::size_t messages = s_.ws.messages.size();
        s_.ws.answerFileDialog(std::string(IN_FILE));
        d.userClick(main_ids::LOAD_CONFIG);
        if (size_ < SETTINGS_IMAGE_SIZE) {
            const auto& m = onlyNewMessage(s_, messages);
            FUZZ_REQUIRE(isOwnMessage(m, MbIcon::Information) && m.text == u"File Size Error!");
            FUZZ_REQUIRE(imageBytes() == before);
        } else {
            FUZZ_REQUIRE(s_.ws.messages.size() == messages);
            Image file;
            std::copy_n(data_, SETTINGS_IMAGE_SIZE, file.begin());
            FUZZ_REQUIRE(sameBytes(imageBytes(), negated(file)));
        }
        loaded_ = imageBytes();
        checkShown(d);
    }

    // The main window shows the image: each list its field's position or nothing, the numbers, the
    // switches.
    void checkShown(CTarnwickDlg& d) {
        const CameraSettings& img = fuzzImage();
        checkControls(d, false);
        for (const MainWindowListRow& l : MAIN_WINDOW_LISTS) {
            if (!l.info()) continue;
            const std::uint32_t v = img.number(*l.info());
            FUZZ_REQUIRE(d.item(l.id).curSel() == (v < l.entries.size() ? static_cast<int>(v) : -1));
        }
        const IntervalShown interval = decodeInterval(img.get(fields::intervalCode));
        FUZZ_REQUIRE(d.GetDlgItemText(main_ids::VIDEO_LENGTH) == decimalText(img.get(fields::videoLength)));
        FUZZ_REQUIRE(d.GetDlgItemText(main_ids::INTERVAL) == decimalText(interval.number));
        FUZZ_REQUIRE(d.item(main_ids::INTERVAL_UNIT).curSel() == interval.unit);
        for (const SwitchPair& pair : SWITCH_PAIRS) {
            const bool on = img.get(*pair.offField) == 0;
            FUZZ_REQUIRE((d.IsDlgButtonChecked(pair.onId) == BST_CHECKED) == on);
            FUZZ_REQUIRE((d.IsDlgButtonChecked(pair.offId) == BST_CHECKED) == !on);
        }
    }

    void openDialog(CTarnwickDlg& d, int id) {
        switch (id) {
        case main_ids::TIMER:
            expectTimerDialog(s_);
            break;
        case main_ids::SETUP_4G:
            expectMmsDialog(s_);
            break;
        case main_ids::PASSWORD_ON:
            expectDigitDialog(s_, true);
            break;
        case main_ids::SERIAL_NO_ON:
            expectDigitDialog(s_, false);
            break;
        case main_ids::TIME_LAPSE_ON:
            expectTimeLapseDialog(s_);
            break;
        default:
            expectOrgNameDialog(s_);
            break;
        }
        const std::size_t opened = s_.ws.opened.size();
        const Image before = imageBytes();
        passwordOpened_ = passwordOpened_ || id == main_ids::PASSWORD_ON;
        serialOpened_ = serialOpened_ || id == main_ids::SERIAL_NO_ON;
        d.userClick(id);
        FUZZ_REQUIRE(s_.ws.opened.size() > opened && s_.ws.pendingScripts() == 0);
        FUZZ_REQUIRE(carriedBytesEqual(before, imageBytes()) && auxFieldsEqual(before, imageBytes()));
        checkControls(d, false);
    }

    // One more thing the user does in the main window.
    void act(CTarnwickDlg& d) {
        switch (s_.choose.below(7)) {
        case 0:
        case 1: {
            static constexpr int dialogs[] = {main_ids::TIMER,         main_ids::SETUP_4G,
                                              main_ids::PASSWORD_ON,   main_ids::SERIAL_NO_ON,
                                              main_ids::TIME_LAPSE_ON, main_ids::ORG_NAME_ON};
            openDialog(d, dialogs[s_.choose.below(6)]);
            break;
        }
        case 2: {
            const MainWindowListRow& l = MAIN_WINDOW_LISTS[static_cast<std::size_t>(s_.choose.below(9))];
            d.userSelect(l.id, s_.choose.below(static_cast<int>(l.entries.size())));
            break;
        }
        case 3:
            d.userType(s_.choose.flip() ? main_ids::VIDEO_LENGTH : main_ids::INTERVAL,
                       s_.choose.numberText(4000));
            break;
        case 4: {
            const SwitchPair& pair = SWITCH_PAIRS[static_cast<std::size_t>(s_.choose.below(4))];
            d.userClick(pair.offId);
            break;
        }
        case 5: {
            // Default Config, answered either way: the carried bytes stay, the aux fields may take defaults.
            const bool yes = s_.choose.flip();
            const Image before = imageBytes();
            s_.ws.answerMessageBox(yes ? IDYES : IDNO);
            d.userClick(main_ids::DEFAULT_CONFIG);
            FUZZ_REQUIRE(carriedBytesEqual(before, imageBytes()));
            if (!yes) FUZZ_REQUIRE(imageBytes() == before);
            if (yes) {
                checkShown(d);
                auxAfterDefaults_ = true;
                aux_ = imageBytes();
            }
            break;
        }
        default:
            s_.ws.expectDialog(IDD_ABOUTBOX, [](CDialogEx& about) { about.userEnter(); });
            d.userSystemCommand(ABOUT_COMMAND_ID);
            FUZZ_REQUIRE(s_.ws.pendingScripts() == 0);
            break;
        }
    }

    // Saves, then loads the saved file and saves it again: the second file is the first, but for the
    // interval, which is encoded afresh from what the window shows ("0 min" is stored as 60, shown as
    // "60 sec" and saved next as 61; 3660 sec is stored as 121, shown as "61 min", saved next as 120).
    void save(CTarnwickDlg& d) {
        files.erase(OUT_FILE);
        files.erase(AGAIN_FILE);
        saveTo(d, OUT_FILE);
        const Bytes& savedFile = readFile(OUT_FILE);
        FUZZ_REQUIRE(savedFile.size() == SETTINGS_IMAGE_SIZE);
        Image saved;
        std::copy_n(savedFile.begin(), SETTINGS_IMAGE_SIZE, saved.begin());
        const Image image = imageBytes();
        FUZZ_REQUIRE(sameBytes(saved, negated(image)));
        FUZZ_REQUIRE(carriedBytesEqual(loaded_, image));
        FUZZ_REQUIRE(auxFieldsEqual(auxAfterDefaults_ ? aux_ : loaded_, image));
        checkStoredMainFields(d);

        const std::size_t messages = s_.ws.messages.size();
        s_.ws.answerFileDialog(std::string(OUT_FILE));
        d.userClick(main_ids::LOAD_CONFIG);
        FUZZ_REQUIRE(s_.ws.messages.size() == messages && imageBytes() == image);
        saveTo(d, AGAIN_FILE);
        const std::uint32_t code = fuzzImage().get(fields::intervalCode);
        const IntervalShown shown = decodeInterval(uint32At(image, fields::intervalCode.offset));
        FUZZ_REQUIRE(code == encodeInterval(shown.number, shown.unit));
        const Bytes& againFile = readFile(AGAIN_FILE);
        FUZZ_REQUIRE(againFile.size() == SETTINGS_IMAGE_SIZE);
        Image again;
        std::copy_n(againFile.begin(), SETTINGS_IMAGE_SIZE, again.begin());
        std::copy_n(saved.begin() + static_cast<std::ptrdiff_t>(fields::intervalCode.offset), 4,
                    again.begin() + static_cast<std::ptrdiff_t>(fields::intervalCode.offset));
        FUZZ_REQUIRE(again == saved);
    }

    void saveTo(CTarnwickDlg& d, std::string_view p) {
        const std::size_t messages = s_.ws.messages.size(), fileDialogs = s_.ws.fileDialogs.size();
        const Image before = imageBytes();
        s_.ws.answerFileDialog(std::string(p));
        d.userClick(main_ids::SAVE_CONFIG);
        if (s_.ws.fileDialogs.size() == fileDialogs) {
            // A number box was refused: nothing stored, no file asked for. Corrected, the save goes on.
            const auto& m = onlyNewMessage(s_, messages);
            FUZZ_REQUIRE(isExchangeRefusal(m, IDD_TARNWICK_DIALOG) && m.text == DDX_MSG_UINT);
            FUZZ_REQUIRE(imageBytes() == before);
            FUZZ_REQUIRE(!parseUintField(d.GetDlgItemText(main_ids::VIDEO_LENGTH)) ||
                         !parseUintField(d.GetDlgItemText(main_ids::INTERVAL)));
            d.userType(main_ids::VIDEO_LENGTH, u"30");
            d.userType(main_ids::INTERVAL, u"5");
            d.userClick(main_ids::SAVE_CONFIG);
        }
        const auto& m = s_.ws.messages.back();
        FUZZ_REQUIRE(isOwnMessage(m, MbIcon::Information) && m.text == u"Save Config File OK!");
    }

    // What the save made of the main window's own fields.
    void checkStoredMainFields(CTarnwickDlg& d) {
        const CameraSettings& img = fuzzImage();
        for (const MainWindowListRow& l : MAIN_WINDOW_LISTS)
            if (l.info())
                FUZZ_REQUIRE(img.number(*l.info()) < l.entries.size() ||
                             img.number(*l.info()) == 0xFFFFFFFFu);
        FUZZ_REQUIRE(img.get(fields::shotNumberMirror) == img.get(fields::shotNumber));
        for (const SwitchPair& pair : SWITCH_PAIRS)
            FUZZ_REQUIRE(img.get(*pair.offField) <= 1);
        // A digit dialog, confirmed or left, leaves digits 0-9 (left, its switch shows Off and the save
        // clears them); until one opens, the save keeps the digits as loaded, whatever they hold.
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint32_t password = img.get(fields::passwordDigits, i);
            const std::uint32_t serial = img.get(fields::serialDigits, i);
            FUZZ_REQUIRE(password <= 9 ||
                         (!passwordOpened_ && password == loaded_[fields::passwordDigits.offset + i]));
            FUZZ_REQUIRE(serial <= 9 ||
                         (!serialOpened_ && serial == loaded_[fields::serialDigits.offset + i]));
            if (img.get(fields::passwordOff) != 0) FUZZ_REQUIRE(img.get(fields::passwordDigits, i) == 0);
            if (img.get(fields::serialNoOff) != 0) FUZZ_REQUIRE(img.get(fields::serialDigits, i) == 0);
        }
        if (img.get(fields::timeLapseOff) != 0) FUZZ_REQUIRE(img.get(fields::timeLapse) == 0);
        checkShown(d);
    }

    Session& s_;
    const std::uint8_t* data_;
    std::size_t size_;
    Image loaded_;
    bool auxAfterDefaults_ = false;
    Image aux_;
    bool passwordOpened_ = false, serialOpened_ = false;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch = makeScratchFolder();
    std::atexit([] {
        std::error_code ec;
        std::filesystem::remove_all(scratch, ec);
    });
    setProgramName(u"tarnwick");
    // Made-up sender accounts, so that a built-in provider's password is stored too (a password with
    // blanks is refused by the file's rules).
    const std::string accounts = "[Gmail]\naccount = cam@example.com\npassword = pass-word-1\n"
                                 "[Yahoo]\naccount = y@example.com\npassword = yahoo-pw\n";
    writeFile(scratch / "providers.conf", reinterpret_cast<const std::uint8_t*>(accounts.data()),
              accounts.size());
    FUZZ_REQUIRE(loadMailProviderAccounts(scratch / "providers.conf"));
    // The file dialogs list no removable volumes: the machine's own table and device tree, read at every
    // load and save, cost a hundred times the session, and the volumes are not what this target is about
    // (their own tests read fixture tables).
    setFileDialogVolumeSources(VolumeSources::none());
    setFileOps(&files);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const int path = size == 0 ? 0 : PATHS[data[0] % PATHS.size()];
    if (size > 0) {
        ++data;
        --size;
    }
    files.put(IN_FILE, {data, size});
    std::ranges::fill(fuzzImage().bytes(), std::uint8_t{0});

    ScriptedWindowSystem ws;
    ScopedWindowSystem use(ws);
    Choices choose = size > SETTINGS_IMAGE_SIZE
                         ? Choices(data + SETTINGS_IMAGE_SIZE, size - SETTINGS_IMAGE_SIZE)
                         : Choices(nullptr, 0);
    Session session{ws, choose};
    MainWindowSession main(session, data, size);
    ws.expectDialog(IDD_TARNWICK_DIALOG,
                    [&](CDialogEx& d) { main.run(static_cast<CTarnwickDlg&>(d), path); });
    CTarnwickDlg dlg(fuzzImage());
    FUZZ_REQUIRE(dlg.DoModal() == IDCANCEL);
    FUZZ_REQUIRE(ws.pendingScripts() == 0);
    FUZZ_REQUIRE(files.openDescriptors() == 0);
    for (std::string_view name : {IN_FILE, OUT_FILE, AGAIN_FILE})
        files.erase(name);
    FUZZ_REQUIRE(files.empty()); // no temporary file left behind
    return 0;
}
