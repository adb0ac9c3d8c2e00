// SPDX-License-Identifier: Apache-2.0
// What a save gives away or loses besides the content: whether another user can read the new image
// while it is written, whether the file keeps its ACL and extended attributes, what a failure says, and
// what a save that was killed leaves behind.
#include "hostile_fixture.h"
#include "system/file.h"
#include "tests/support/as_user.h"

#include <csignal>
#include <cstring>
#include <optional>

#include <sys/stat.h>
#include <sys/xattr.h>

namespace {

using SavePrivacy = HostileTest;

constexpr const char* ACL_ATTRIBUTE = "system.posix_acl_access";
constexpr const char* DEFAULT_ACL_ATTRIBUTE = "system.posix_acl_default";

// An ACL as the kernel stores it in its attribute: a version, then tag, permissions and id of each
// entry, little-endian, in the order of the tags.
struct AclEntry {
    std::uint16_t tag; // 1 user::, 2 user:ID, 4 group::, 8 group:ID, 0x10 mask::, 0x20 other::
    std::uint16_t permissions;
    std::uint32_t id = 0xffffffffu;
};
Bytes aclBytes(std::initializer_list<AclEntry> entries) {
    Bytes b;
    auto put = [&](std::uint32_t v, int n) {
        for (int i = 0; i < n; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    put(2, 4);
    for (const AclEntry& e : entries) {
        put(e.tag, 2);
        put(e.permissions, 2);
        put(e.id, 4);
    }
    return b;
}
// user::rw- user:ID:rw- group::r-- mask::rw- other::---
Bytes aclGranting(unsigned user) {
    return aclBytes({{0x01, 6}, {0x02, 6, user}, {0x04, 4}, {0x10, 6}, {0x20, 0}});
}

std::optional<Bytes> attributeOf(const std::string& file, const char* name) {
    Bytes value(4096);
    const ssize_t n = getxattr(file.c_str(), name, value.data(), value.size());
    if (n < 0) return std::nullopt;
    value.resize(static_cast<std::size_t>(n));
    return value;
}
int setAttribute(const std::string& file, const char* name, const Bytes& value) {
    return setxattr(file.c_str(), name, value.data(), value.size(), 0) == 0 ? 0 : errno;
}
Bytes textBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

struct FileState {
    unsigned mode;
    ino_t inode;
};
FileState stateOf(const std::string& file) {
    struct stat st {};
    EXPECT_EQ(stat(file.c_str(), &st), 0) << file;
    return {st.st_mode & 07777u, st.st_ino};
}

// The hidden new files of saves of menu.cfg in a folder.
std::vector<std::string> leftoversIn(const std::string& folder) {
    std::vector<std::string> found;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        if (isSaveLeftoverOf("menu.cfg", e.path().filename().string())) found.push_back(e.path().string());
    std::sort(found.begin(), found.end());
    return found;
}

// A folder whose file system keeps user attributes and ACLs: the test's own, else one under the
// working folder (the build tree: /tmp may be a tmpfs without user attributes); empty where neither does.
class AttributeFolder {
  public:
    explicit AttributeFolder(const std::string& first) {
        const std::string under =
            (std::filesystem::current_path() / ("tarnwick-attributes-" + std::to_string(getpid()))).string();
        for (const std::string& candidate : {first + "/attributes", under}) {
            std::filesystem::remove_all(candidate);
            std::filesystem::create_directories(candidate);
            const std::string probe = candidate + "/probe";
            std::ofstream(probe) << "x";
            int err = setAttribute(probe, "user.probe", textBytes("1"));
            if (err == 0) err = setAttribute(probe, ACL_ATTRIBUTE, aclGranting(12345));
            std::filesystem::remove(probe);
            if (err == 0) {
                path_ = candidate;
                break;
            }
            reasons_ += candidate + ": " + std::strerror(err) + "; ";
            std::filesystem::remove_all(candidate);
        }
        if (!path_.empty() && path_ == under) made_ = under;
    }
    ~AttributeFolder() {
        if (!made_.empty()) std::filesystem::remove_all(made_);
    }
    const std::string& path() const { return path_; }
    const std::string& reasons() const { return reasons_; }

  private:
    std::string path_, made_, reasons_;
};

// Another user looks at the new file at every step between its creation and its rename: it must never be
// readable to them, whatever the umask, for a file only its owner (and group) may read.
TEST_F(SavePrivacy, TheNewFileOfAPrivateFileIsReadableByNoOtherUser) {
    if (geteuid() != 0) GTEST_SKIP() << "another user is nobody, which only root can become";
    struct Case {
        const char* what;
        int fileMode; // -1: no file yet
        std::optional<unsigned> permissions;
        mode_t umask;
    };
    const Case cases[] = {
        {"a 0600 file", 0600, std::nullopt, 022},
        {"a 0600 file under umask 0", 0600, std::nullopt, 0},
        {"a 0640 file under umask 0", 0640, std::nullopt, 0},
        {"the accounts file (0600 whatever it had)", 0644, 0600u, 0},
        {"a new accounts file", -1, 0600u, 0},
    };
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    const Bytes content = pattern(SETTINGS_IMAGE_SIZE, 21);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string file = path("menu.cfg");
        std::filesystem::remove(file);
        if (c.fileMode >= 0) {
            writeFile(file, pattern(SETTINGS_IMAGE_SIZE, 20));
            ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(c.fileMode)), 0);
        }
        // What another user got when opening the new file for reading, at each step it was there.
        std::vector<std::string> seen;
        bool sawItWritten = false;
        FaultyFileOps ops;
        ops.atStep = [&](Step step) {
            for (const std::string& hidden : leftoversIn(dir_)) {
                if (step == Step::Rename) sawItWritten = fileBytes(hidden) == content;
                const auto answer = runAsOrdinaryUser([&] {
                    const int fd = ::open(hidden.c_str(), O_RDONLY);
                    return fd >= 0 ? std::string("read") : std::string(std::strerror(errno));
                });
                seen.push_back(std::string(stepName(step)) + ": " + answer.value_or("(the child failed)"));
            }
        };
        const mode_t before = umask(c.umask);
        std::optional<FileError> failed;
        {
            ScopedFileOps scoped(ops);
            failed = replaceFileContent(file, content,
                                        {.held = nullptr, .permissions = c.permissions, .patience = {}});
        }
        umask(before);
        ASSERT_FALSE(failed) << failed->cause;
        EXPECT_TRUE(sawItWritten) << "looked at the whole new image before the rename";
        ASSERT_FALSE(seen.empty());
        for (const std::string& s : seen)
            EXPECT_TRUE(s.ends_with(std::strerror(EACCES))) << s;
        EXPECT_EQ(fileBytes(file), content);
        EXPECT_EQ(stateOf(file).mode, c.permissions.value_or(static_cast<unsigned>(c.fileMode)));
        EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
    }
}

// The file keeps its ACL and its extended attributes, as a plain write keeps them: saved by root and by
// an ordinary user, and the user the ACL lets write may still save it afterwards.
TEST_F(SavePrivacy, TheFileKeepsItsAclAndAttributes) {
    const AttributeFolder folder(dir_);
    if (folder.path().empty()) GTEST_SKIP() << "no file system here keeps ACLs: " << folder.reasons();
    const bool root = geteuid() == 0;
    struct Case {
        const char* what;
        bool byRoot;
        unsigned granted; // the user the ACL names
        bool grantedSavesToo;
    };
    const Case cases[] = {
        {"root's file that nobody may write too, saved by root", true, NOBODY_ID, true},
        {"a user's own file, saved by the user", false, 12345, false},
    };
    const Bytes previous = pattern(SETTINGS_IMAGE_SIZE, 30), content = pattern(SETTINGS_IMAGE_SIZE, 31);
    int number = 0;
    for (const Case& c : cases) {
        if (c.byRoot && !root) continue;
        SCOPED_TRACE(c.what);
        const std::string place = folder.path() + "/case" + std::to_string(++number);
        const std::string file = place + "/menu.cfg";
        ASSERT_EQ(mkdir(place.c_str(), 0755), 0);
        writeFile(file, previous);
        const unsigned owner = c.byRoot ? 0 : ordinaryUserId(), group = c.byRoot ? 0 : ordinaryGroupId();
        ASSERT_EQ(chown(place.c_str(), owner, group), 0);
        ASSERT_EQ(chown(file.c_str(), owner, group), 0);
        const Bytes acl = aclGranting(c.granted), camera = textBytes("trail-7");
        ASSERT_EQ(setAttribute(file, ACL_ATTRIBUTE, acl), 0);
        ASSERT_EQ(setAttribute(file, "user.camera", camera), 0);
        const FileState before = stateOf(file);
        ASSERT_EQ(before.mode, 0660u);

        auto save = [&](const Bytes& bytes) {
            const auto failed = replaceFileContent(file, bytes);
            return failed ? failed->cause : std::string("saved");
        };
        EXPECT_EQ(c.byRoot ? save(content) : runAsOrdinaryUser([&] { return save(content); }).value_or("?"),
                  "saved");
        EXPECT_EQ(fileBytes(file), content);
        EXPECT_NE(stateOf(file).inode, before.inode) << "replaced by a new file, not written in place";
        EXPECT_EQ(attributeOf(file, ACL_ATTRIBUTE), acl);
        EXPECT_EQ(attributeOf(file, "user.camera"), camera);
        EXPECT_EQ(stateOf(file).mode, 0660u);
        EXPECT_EQ(leftoversIn(place), std::vector<std::string>{});

        if (c.grantedSavesToo) {
            EXPECT_EQ(runAsOrdinaryUser([&] { return save(previous); }).value_or("?"), "saved")
                << "the ACL still lets nobody write";
            EXPECT_EQ(fileBytes(file), previous);
            EXPECT_EQ(attributeOf(file, ACL_ATTRIBUTE), acl);
            EXPECT_EQ(attributeOf(file, "user.camera"), camera);
        }
    }
}

// Where the new file cannot take the attributes (a file system that refuses them, attributes the
// process may not read), the file is written in place and so keeps them.
TEST_F(SavePrivacy, AFileWhoseAttributesCannotBeCopiedIsWrittenInPlace) {
    const AttributeFolder folder(dir_);
    if (folder.path().empty()) GTEST_SKIP() << "no file system here keeps ACLs: " << folder.reasons();
    struct Fault {
        Step step;
        int error;
    };
    const Fault faults[] = {
        {Step::SetAttribute, ENOTSUP}, {Step::SetAttribute, EPERM}, {Step::Attributes, EACCES}};
    const std::string file = folder.path() + "/menu.cfg";
    const Bytes acl = aclGranting(12345), camera = textBytes("trail-7");
    for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(stepName(f.step)) + ": " + std::strerror(f.error));
        std::filesystem::remove(file);
        writeFile(file, pattern(SETTINGS_IMAGE_SIZE, 40));
        ASSERT_EQ(setAttribute(file, ACL_ATTRIBUTE, acl), 0);
        ASSERT_EQ(setAttribute(file, "user.camera", camera), 0);
        const FileState before = stateOf(file);
        const Bytes content = pattern(SETTINGS_IMAGE_SIZE, 41);
        FaultyFileOps ops(f.step, f.error);
        std::optional<FileError> failed;
        {
            ScopedFileOps scoped(ops);
            failed = replaceFileContent(file, content);
        }
        EXPECT_GT(ops.hits(), 0);
        EXPECT_FALSE(failed) << failed->cause;
        EXPECT_EQ(fileBytes(file), content);
        EXPECT_EQ(stateOf(file).inode, before.inode) << "written in place";
        EXPECT_EQ(attributeOf(file, ACL_ATTRIBUTE), acl);
        EXPECT_EQ(attributeOf(file, "user.camera"), camera);
        EXPECT_EQ(leftoversIn(folder.path()), std::vector<std::string>{});
    }
}

// The new file has the old one's attributes and no others: an ACL its folder would give a new file is
// taken away again when the old file had none.
TEST_F(SavePrivacy, TheNewFileGetsNoAclTheOldFileLacked) {
    const AttributeFolder folder(dir_);
    if (folder.path().empty()) GTEST_SKIP() << "no file system here keeps ACLs: " << folder.reasons();
    const std::string file = folder.path() + "/menu.cfg";
    writeFile(file, pattern(SETTINGS_IMAGE_SIZE, 50));
    ASSERT_EQ(chmod(file.c_str(), 0640), 0);
    const Bytes inherited = aclBytes({{0x01, 7}, {0x02, 7, 12345}, {0x04, 5}, {0x10, 7}, {0x20, 5}});
    ASSERT_EQ(setAttribute(folder.path(), DEFAULT_ACL_ATTRIBUTE, inherited), 0);
    ASSERT_FALSE(replaceFileContent(file, pattern(SETTINGS_IMAGE_SIZE, 51)));
    EXPECT_EQ(attributeOf(file, ACL_ATTRIBUTE), std::nullopt);
    EXPECT_EQ(stateOf(file).mode, 0640u);
}

// A failing look-up of the file's place (getcwd and readlink behind realpath, stat) is reported with
// its own cause, not as a file another program replaced.
TEST_F(SavePrivacy, AFailingLookUpIsReportedWithItsCause) {
    struct Fault {
        Step step;
        int passFirst;
        int error;
    };
    const Fault faults[] = {
        {Step::Resolve, 0, ENOENT},
        {Step::Resolve, 0, EACCES},
        {Step::Resolve, 0, ENAMETOOLONG},
        {Step::StatusByName, 1, EIO}, // the file found at the resolved name
    };
    const std::string file = path("menu.cfg");
    const Bytes previous = pattern(SETTINGS_IMAGE_SIZE, 60);
    for (const Fault& f : faults) {
        SCOPED_TRACE(std::string(stepName(f.step)) + ": " + std::strerror(f.error));
        writeFile(file, previous);
        FaultyFileOps ops(f.step, f.error);
        ops.passFirst = f.passFirst;
        std::optional<FileError> failed;
        {
            ScopedFileOps scoped(ops);
            failed = replaceFileContent(file, pattern(SETTINGS_IMAGE_SIZE, 61));
        }
        EXPECT_GT(ops.hits(), 0);
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->cause, std::strerror(f.error));
        EXPECT_EQ(fileBytes(file), previous);
        EXPECT_EQ(listing(), std::set<std::string>{"menu.cfg"});
    }
}

// `set` killed at each step of its read and save: the file is always the old or the new one whole, and
// what a kill leaves (the hidden new file) goes with a later save once it is a minute old, unless
// something still holds it.
TEST_F(SavePrivacy, WhatKilledSavesLeaveGoesWithALaterSave) {
    const std::string file = path("menu.cfg");
    const Bytes previous = pattern(SETTINGS_IMAGE_SIZE, 70), content = pattern(SETTINGS_IMAGE_SIZE, 71);
    writeFile(file, previous);
    // What each kill leaves is put aside, so that every run meets the same folder and takes the same
    // steps, and back once the sweep is done.
    const std::string aside = path("aside");
    ASSERT_EQ(mkdir(aside.c_str(), 0755), 0);
    int killPoints = 0, leaving = 0;
    for (int k = 1;; ++k) {
        ASSERT_LT(k, 200) << "the save ends";
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            FaultyFileOps ops;
            int reached = 0;
            ops.atStep = [&](Step) {
                if (++reached == k) raise(SIGKILL);
            };
            setFileOps(&ops);
            // As `set` does: the file read and held, then replaced.
            std::optional<InputFile> held = InputFile::open(file);
            if (!held) _exit(2);
            Bytes read(SETTINGS_IMAGE_SIZE);
            if (held->read(read)) _exit(3);
            const auto failed = replaceFileContent(
                file, content, {.held = &*held, .permissions = std::nullopt, .patience = {}});
            _exit(failed ? 4 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const Bytes now = fileBytes(file);
        EXPECT_TRUE(now == previous || now == content) << "killed at step " << k;
        if (WIFEXITED(status)) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
            break;
        }
        ASSERT_TRUE(WIFSIGNALED(status));
        ++killPoints;
        const std::vector<std::string> left = leftoversIn(dir_);
        EXPECT_LE(left.size(), 1u) << "killed at step " << k;
        for (const std::string& name : left) {
            ++leaving;
            const std::string moved = aside + "/" + std::filesystem::path(name).filename().string();
            ASSERT_EQ(std::rename(name.c_str(), moved.c_str()), 0);
        }
        writeFile(file, previous);
    }
    for (const auto& e : std::filesystem::directory_iterator(aside))
        std::filesystem::rename(e.path(), path(e.path().filename().string()));
    EXPECT_GT(killPoints, 10);
    ASSERT_GT(leaving, 0) << "some kill points leave the new file; the sweep found none";
    // Younger than a minute: a save under way may still own them, so the next save keeps them.
    std::vector<std::string> left = leftoversIn(dir_);
    ASSERT_FALSE(replaceFileContent(file, content));
    EXPECT_EQ(leftoversIn(dir_), left);

    // A minute old: removed, but for one another process holds, one just made, and names of other files.
    const std::string held = path(".menu.cfg.tarnwick-held0000"), young = path(".menu.cfg.tarnwick-young000");
    const std::string others[] = {path(".other.cfg.tarnwick-abcd1234"), path(".menu.cfg.tarnwick-ABCD1234"),
                                  path(".menu.cfg.tarnwick-abcd123")};
    for (const std::string& name : {held, young})
        writeFile(name, {});
    for (const std::string& name : others)
        writeFile(name, {});
    const timespec old[2] = {{time(nullptr) - 120, 0}, {time(nullptr) - 120, 0}};
    for (const std::string& name : leftoversIn(dir_))
        if (name != young) {
            ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), old, 0), 0);
        }
    for (const std::string& name : others)
        ASSERT_EQ(utimensat(AT_FDCWD, name.c_str(), old, 0), 0);
    OtherProcessHolds holder(held);
    ASSERT_TRUE(holder.held());
    ASSERT_FALSE(replaceFileContent(file, previous));
    EXPECT_EQ(fileBytes(file), previous);
    EXPECT_EQ(leftoversIn(dir_), (std::vector<std::string>{held, young}));
    for (const std::string& name : others)
        EXPECT_TRUE(std::filesystem::exists(name)) << name;
}

} // namespace
