// SPDX-License-Identifier: Apache-2.0
// tarnwick-cfg.exe run as a user runs it, its output through a pipe: arguments and output in UTF-8
// whatever the code page, the accounts file in %APPDATA%\Tarnwick with an ACL of its user alone.
#include "windows_fixture.h"

#include "settings/camera_settings.h"

#include <aclapi.h>

#include <fstream>

namespace {

// Starts the command-line program once per call and returns its exit status with what it printed,
// so a test can chain calls as a shell session would. The fixture's run() fixes APPDATA and
// ProgramData to subfolders of dir_, and runCfg() does the process and pipe work. Calls within a
// test pass data on only through the files they leave, so their order matters: a file is created
// before it is changed and shown. The accounts test also reads the written file's security
// descriptor itself, with currentUser() and runningUnderWine() settling what to expect of it.
struct RunResult {
    // Stays at this value when the program could not be started, so a check for status 0, 1 or 2
    // fails for a run that never happened.
    DWORD status = 0xFFFFFFFF;
    std::string out;
};

// Puts the argument in quotes, so that spaces stay inside it, and a backslash before each inner
// quote: a"b becomes "a\"b". Other characters pass through unchanged, the backslashes of paths
// included.
std::wstring quoted(const std::wstring& argument) {
    std::wstring q = L"\"";
    for (wchar_t c : argument)
        q += c == L'"' ? std::wstring(L"\\\"") : std::wstring(1, c);
    return q + L"\"";
}

// The program with these arguments (UTF-8), standard input from `input`, standard output and error
// into one pipe, the environment with APPDATA and ProgramData set.
RunResult runCfg(const std::vector<std::string>& arguments, const std::string& input,
                 const std::filesystem::path& appData, const std::filesystem::path& programData) {
    // CreateProcessW gets no separate program name below, so it takes the program from the first
    // word of this line; the quotes keep a path with spaces whole.
    std::wstring command = quoted(std::filesystem::path(TARNWICK_CFG_PATH).wstring());
    for (const std::string& a : arguments)
        command += L" " + quoted(wideFromUtf8(a));
    // Set in the test process itself: the program inherits them, as CreateProcessW is given no
    // environment of its own. They stay set after the call.
    SetEnvironmentVariableW(L"APPDATA", appData.c_str());
    SetEnvironmentVariableW(L"ProgramData", programData.c_str());

    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE outRead = nullptr, outWrite = nullptr, inRead = nullptr, inWrite = nullptr;
    if (!CreatePipe(&outRead, &outWrite, &inherit, 0) || !CreatePipe(&inRead, &inWrite, &inherit, 0))
        return {};
    // Both pipes were made inheritable at both ends. The test's own ends are taken out again: a
    // program that inherited inWrite would hold its own standard input open and never see it end.
    SetHandleInformation(outRead, HANDLE_FLAG_INHERIT, 0);
    SetHandleInformation(inWrite, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead;
    startup.hStdOutput = outWrite;
    startup.hStdError = outWrite;
    PROCESS_INFORMATION process{};
    RunResult result;
    // CreateProcessW may write into the command line, so it gets the string's own buffer and not a
    // constant. The TRUE lets the program inherit its three standard handles.
    if (CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                       &process)) {
        // The program has its own copies now. ReadFile below reports the end only when the last
        // write handle is closed, so with outWrite still open here the loop would wait forever.
        CloseHandle(outWrite);
        CloseHandle(inRead);
        DWORD put = 0;
        // The input goes in whole before any output is read, so it has to stay short enough for
        // the pipe. Closing the handle afterwards is what tells the program that its input has
        // ended.
        WriteFile(inWrite, input.data(), static_cast<DWORD>(input.size()), &put, nullptr);
        CloseHandle(inWrite);
        char chunk[4096];
        DWORD got = 0;
        // The output is drained before the wait for the exit: a program that fills the pipe stops
        // until someone reads, and waiting first would leave both sides stuck. The loop ends when
        // ReadFile fails because the program's end is closed.
        while (ReadFile(outRead, chunk, sizeof chunk, &got, nullptr) && got > 0)
            result.out.append(chunk, got);
        WaitForSingleObject(process.hProcess, INFINITE);
        GetExitCodeProcess(process.hProcess, &result.status);
        CloseHandle(process.hProcess);
        CloseHandle(process.hThread);
    } else {
        CloseHandle(outWrite);
        CloseHandle(inRead);
        CloseHandle(inWrite);
    }
    CloseHandle(outRead);
    return result;
}

// The account this process runs as.
PSID currentUser() {
    // Static because the returned SID points into this buffer: it stays valid for later callers,
    // who must not free it, and the token is read only on the first call.
    static std::vector<BYTE> buffer;
    if (buffer.empty()) {
        HANDLE token = nullptr;
        OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token);
        DWORD size = 0;
        // This call has no buffer and only yields the size needed; the second one fills in the
        // TOKEN_USER with the SID behind it.
        GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        buffer.resize(size);
        GetTokenInformation(token, TokenUser, buffer.data(), size, &size);
        CloseHandle(token);
    }
    return reinterpret_cast<TOKEN_USER*>(buffer.data())->User.Sid;
}

// Wine's ntdll says so; Windows' has no such function.
bool runningUnderWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

class CfgExe : public WindowsFolderTest {
  protected:
    RunResult run(const std::vector<std::string>& arguments, const std::string& input = {}) const {
        return runCfg(arguments, input, dir_ / L"appdata", dir_ / L"programdata");
    }
};

TEST_F(CfgExe, NewShowAndSetWorkOnAFileInAUnicodeFolder) {
    const std::string file = path("menu.cfg");
    const RunResult created = run({"new", file});
    ASSERT_EQ(created.status, 0u) << created.out;
    EXPECT_EQ(readBytes(file).size(), SETTINGS_IMAGE_SIZE);

    const RunResult set = run({"set", file, "passwordDigits=1234"});
    ASSERT_EQ(set.status, 0u) << set.out;
    const RunResult shown = run({"show", "--json", "--show-secrets", file});
    ASSERT_EQ(shown.status, 0u) << shown.out;
    EXPECT_NE(shown.out.find("1234"), std::string::npos) << shown.out;
}

TEST_F(CfgExe, AMissingFileIsNamedInUtf8InTheRefusal) {
    const std::string file = path("none.cfg");
    const RunResult shown = run({"show", file});
    EXPECT_NE(shown.status, 0u);
    // In UTF-8 ë is the two bytes C3 AB, in code page 1252 the single byte EB, so output converted
    // to such a page fails here.
    EXPECT_NE(shown.out.find("Zoë"), std::string::npos) << "the path as UTF-8 bytes: " << shown.out;
    EXPECT_NE(shown.out.find("相机"), std::string::npos) << shown.out;
}

TEST_F(CfgExe, AFileInAUnicodeFolderIsNamedAsTyped) {
    // The folder is under the user's profile (C:\users\...), whose "\u" is no escape.
    const std::string file = path("none.cfg");
    const RunResult shown = run({"show", file});
    EXPECT_NE(shown.status, 0u);
    // The path is compared together with the words around it, so one printed with doubled or
    // escaped backslashes does not match.
    EXPECT_NE(shown.out.find("cannot open " + file + ": "), std::string::npos) << shown.out;
}

// Every way a command reaches a file by its name, with the name outside the ANSI code page.
TEST_F(CfgExe, ACommandFindsTheFileItIsGivenInAUnicodeFolder) {
    const std::string config = path("menu.cfg"), accounts = path("mp.conf"), form = path("form.json"),
                      database = path("db.xml");
    // Needed by the cases below: the first expects new to refuse this file, and apply changes it.
    ASSERT_EQ(run({"new", config}).status, 0u);
    std::ofstream(std::filesystem::path(wideFromUtf8(accounts))) << "[Gmail]\naccount = cam@example.com\n";
    std::ofstream(std::filesystem::path(wideFromUtf8(form)))
        << R"({"format": "tarnwick-cfg/1", "fields": {"language": {"value": "Dutch"}}})";
    std::filesystem::copy_file(TARNWICK_PROVIDER_DATABASE, std::filesystem::path(wideFromUtf8(database)));
    const struct {
        const char* what;
        std::vector<std::string> arguments;
        DWORD status;
        std::string said;
    } cases[] = {
        {"new refuses a file that is there", {"new", config}, 1, config + " exists (--force replaces it)"},
        {"--mail-providers reads the file named",
         {"--mail-providers", accounts, "providers"},
         0,
         "cam@example.com"},
        {"providers check names the file",
         {"--mail-providers", accounts, "providers", "check"},
         0,
         accounts + ": no problems"},
        {"apply reads the form", {"apply", config, form}, 0, ""},
        {"--provider-database reads the database named",
         {"--provider-database", database, "operators", "Vodafone"},
         0,
         "Vodafone"},
        {"a missing one is named as typed",
         {"--mail-providers", path("none.conf"), "providers"},
         2,
         "File does not exist: " + path("none.conf")},
    };
    // The cases run in the order listed on the same files. A failed one is reported with its
    // description and the rest still run; what apply wrote is checked after the loop.
    for (const auto& c : cases) {
        const RunResult result = run(c.arguments);
        EXPECT_EQ(result.status, c.status) << c.what << ": " << result.out;
        EXPECT_NE(result.out.find(c.said), std::string::npos) << c.what << ": " << result.out;
    }
    const RunResult shown = run({"show", "--json", config});
    EXPECT_NE(shown.out.find("Dutch"), std::string::npos) << "new left the file that set and apply changed";
}

TEST_F(CfgExe, ProvidersSetWritesTheUsersFileInAppDataForThatUserAlone) {
    // The option names the example accounts, but the result has to land in the user's file under
    // APPDATA. The password comes through standard input, ended as a Windows console ends a line.
    const RunResult stored =
        run({"--mail-providers", utf8FromWide(std::filesystem::path(TARNWICK_EXAMPLE_ACCOUNTS).wstring()),
             "providers", "set", "Gmail", "--account", "camera@example.com"},
            "secret\r\n");
    ASSERT_EQ(stored.status, 0u) << stored.out;
    const std::filesystem::path file = dir_ / L"appdata" / L"Tarnwick" / L"mail-providers.conf";
    ASSERT_TRUE(std::filesystem::is_regular_file(file)) << stored.out;
    EXPECT_EQ(stored.out.find("secret"), std::string::npos) << "the password is never printed";
    // Its header names the Windows places, none of Linux.
    const Bytes bytes = fileBytes(file);
    const std::string written(bytes.begin(), bytes.end());
    for (const char* windows : {"%APPDATA%\\Tarnwick\\mail-providers.conf", "%ProgramData%\\Tarnwick"})
        EXPECT_NE(written.find(windows), std::string::npos) << windows << " in\n" << written;
    for (const char* linux : {"XDG_CONFIG_HOME", "/etc/tarnwick", "/usr/share"})
        EXPECT_EQ(written.find(linux), std::string::npos) << linux << " in\n" << written;

    // Run without --mail-providers, so the program has to find the file just written by itself.
    const RunResult listed = run({"providers"});
    EXPECT_EQ(listed.status, 0u) << listed.out;
    EXPECT_NE(listed.out.find("camera@example.com"), std::string::npos) << listed.out;

    PACL dacl = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    // dacl points into descriptor, so only descriptor is freed, and only after the last use of
    // dacl.
    ASSERT_EQ(GetNamedSecurityInfoW(file.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                    &dacl, nullptr, &descriptor),
              ERROR_SUCCESS);
    ASSERT_NE(dacl, nullptr) << "a file without a DACL is open to everyone";
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    GetSecurityDescriptorControl(descriptor, &control, &revision);
    const bool protectedDacl = (control & SE_DACL_PROTECTED) != 0;
    // Who may read it: the user, and no one else (the system aside, which Wine lists; see below).
    const PSID user = currentUser();
    BYTE systemSid[SECURITY_MAX_SID_SIZE];
    DWORD systemSize = sizeof systemSid;
    ASSERT_TRUE(CreateWellKnownSid(WinLocalSystemSid, nullptr, systemSid, &systemSize));
    bool userReads = false, systemListed = false;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* entry = nullptr;
        ASSERT_TRUE(GetAce(dacl, i, &entry));
        const auto* ace = static_cast<const ACCESS_ALLOWED_ACE*>(entry);
        // Only entries that allow reading the data count here; a denying entry, or one without
        // that right, lets nobody read.
        if (ace->Header.AceType != ACCESS_ALLOWED_ACE_TYPE || (ace->Mask & FILE_READ_DATA) == 0) continue;
        // The SID lies inside the entry itself, beginning at SidStart, so its address is taken and
        // not its value.
        const PSID sid = const_cast<DWORD*>(&ace->SidStart);
        if (EqualSid(sid, user))
            userReads = true;
        else if (EqualSid(sid, systemSid))
            systemListed = true;
        else
            ADD_FAILURE() << "entry " << i << " lets another account read the file";
    }
    // Copied before LocalFree releases the memory that dacl lies in.
    const DWORD entries = dacl->AceCount;
    LocalFree(descriptor);
    EXPECT_TRUE(userReads);
    if (runningUnderWine())
        GTEST_SKIP()
            << "Wine keeps no ACL of its own on its drives: it derives one from the Linux file's mode "
               "(the owner, and the system account), so the protected one-entry ACL is checked on "
               "Windows only";
    EXPECT_TRUE(protectedDacl) << "nothing inherited from the folder";
    EXPECT_FALSE(systemListed);
    // Counts entries of all kinds, also those the loop passed over; with userReads true, the
    // single entry must be the user's.
    EXPECT_EQ(entries, 1u) << "one entry: the user";
}

TEST_F(CfgExe, CardsListsRemovableDrivesAsJson) {
    const RunResult cards = run({"cards", "--json"});
    EXPECT_EQ(cards.status, 0u) << cards.out;
    ASSERT_FALSE(cards.out.empty());
    // Which drives are there depends on the machine, so only the start of the JSON array is
    // checked. The assertion before it keeps front() from being called on an empty string.
    EXPECT_EQ(cards.out.front(), '[') << cards.out;
}

} // namespace
