// SPDX-License-Identifier: Apache-2.0
// Saving honours the file system as a plain write would: what the system refuses to write (permission
// bits, another user's file, a read-only mount) is reported and left alone, a file the user may write
// is saved even where the folder takes no new file, and the file keeps its owner, group, permission
// bits, other names and symbolic link. The permission cases run as an ordinary user (see as_user.h).
#include "settings/config_file.h"
#include "system/file.h"
#include "tests/support/test_image.h"

#include "fixture.h"
#include "tests/support/as_user.h"
#include "tests/support/faulty_file_ops.h"

#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using SaveRights = FileTest;

enum class Who { User, Root };

struct Case {
    const char* what;
    Who saver;
    int fileMode;  // the existing menu.cfg's permission bits; -1: there is none
    Who fileOwner; // Root: root's file, its group the user's
    unsigned folderMode;
    Who folderOwner;
    bool hardLinked;  // a second name, other.cfg
    bool throughLink; // saved as link.cfg, a symbolic link to menu.cfg
    int refusal;      // 0: saved
};

const Case CASES[] = {
    {"a write-protected file", Who::User, 0444, Who::User, 0755, Who::User, false, false, EACCES},
    {"a write-protected file, saved by root", Who::Root, 0444, Who::User, 0755, Who::User, false, false, 0},
    {"another user's file in a folder anyone may write", Who::User, 0644, Who::Root, 0777, Who::Root, false,
     false, EACCES},
    {"a writable file in a folder that takes no new file", Who::User, 0644, Who::User, 0555, Who::User, false,
     false, 0},
    {"the same, named through a symbolic link", Who::User, 0600, Who::User, 0555, Who::User, false, true, 0},
    {"a write-protected file in such a folder", Who::User, 0444, Who::User, 0555, Who::User, false, false,
     EACCES},
    {"a new file in such a folder", Who::User, -1, Who::User, 0555, Who::User, false, false, EACCES},
    {"a hard-linked file", Who::User, 0640, Who::User, 0755, Who::User, true, false, 0},
    {"a hard-linked file, saved by root", Who::Root, 0640, Who::User, 0755, Who::User, true, false, 0},
    {"a user's file saved by root", Who::Root, 0640, Who::User, 0755, Who::User, false, true, 0},
    {"another user's file the user's group may write", Who::User, 0664, Who::Root, 0777, Who::Root, false,
     false, 0},
};

struct Identity {
    unsigned owner, group, mode;
    ino_t inode;
    bool operator==(const Identity&) const = default;
};

Identity identityOf(const std::string& p) {
    struct stat st {};
    EXPECT_EQ(stat(p.c_str(), &st), 0) << p;
    return {st.st_uid, st.st_gid, st.st_mode & 07777u, st.st_ino};
}

TEST_F(SaveRights, EachCaseBehavesAsAPlainWriteWould) {
    const bool root = geteuid() == 0;
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    const Bytes previous = patternBytes(SETTINGS_IMAGE_SIZE, 3);
    setImage(patternBytes(SETTINGS_IMAGE_SIZE, 40));
    const Bytes saved = negated(imageBytes());
    int number = 0;
    for (const Case& c : CASES) {
        if (!root && (c.saver == Who::Root || c.fileOwner == Who::Root || c.folderOwner == Who::Root))
            continue; // only root can make these
        SCOPED_TRACE(c.what);
        const std::string folder = path("case" + std::to_string(++number));
        auto idOf = [](Who w) { return w == Who::Root ? 0u : ordinaryUserId(); };
        ASSERT_EQ(mkdir(folder.c_str(), 0755), 0);
        const std::string file = folder + "/menu.cfg";
        if (c.fileMode >= 0) {
            writeFile("case" + std::to_string(number) + "/menu.cfg", previous);
            ASSERT_EQ(chown(file.c_str(), idOf(c.fileOwner), ordinaryGroupId()), 0);
            ASSERT_EQ(chmod(file.c_str(), static_cast<mode_t>(c.fileMode)), 0);
        }
        if (c.hardLinked) {
            ASSERT_EQ(link(file.c_str(), (folder + "/other.cfg").c_str()), 0);
        }
        if (c.throughLink) {
            ASSERT_EQ(symlink("menu.cfg", (folder + "/link.cfg").c_str()), 0);
        }
        ASSERT_EQ(chown(folder.c_str(), idOf(c.folderOwner), ordinaryGroupId()), 0);
        ASSERT_EQ(chmod(folder.c_str(), c.folderMode), 0);
        const std::set<std::string> before = [&] {
            std::set<std::string> names;
            for (const auto& e : std::filesystem::directory_iterator(folder))
                names.insert(e.path().filename().string());
            return names;
        }();
        const Identity was = c.fileMode >= 0 ? identityOf(file) : Identity{};

        const std::string name = folder + (c.throughLink ? "/link.cfg" : "/menu.cfg");
        auto save = [&] {
            SaveResult r = saveConfigFile(name, testImage());
            if (r.outcome == SaveOutcome::Saved) return std::string("saved");
            return r.error.fileName == name ? r.error.cause : "wrong file name " + r.error.fileName;
        };
        const std::optional<std::string> answer = c.saver == Who::User ? runAsOrdinaryUser(save) : save();

        ASSERT_TRUE(answer.has_value()) << "the child ran";
        EXPECT_EQ(*answer, c.refusal ? std::strerror(c.refusal) : "saved");
        std::set<std::string> after;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            after.insert(e.path().filename().string());
        EXPECT_EQ(after, before) << "no file left behind, none taken away";
        if (c.fileMode >= 0) {
            EXPECT_EQ(readFile("case" + std::to_string(number) + "/menu.cfg"), c.refusal ? previous : saved);
            const Identity is = identityOf(file);
            EXPECT_EQ(is.owner, was.owner);
            EXPECT_EQ(is.group, was.group);
            EXPECT_EQ(is.mode, was.mode);
            if (c.hardLinked) {
                EXPECT_EQ(identityOf(folder + "/other.cfg"), is) << "still one file";
            }
        }
        if (c.throughLink) {
            struct stat st {};
            ASSERT_EQ(lstat((folder + "/link.cfg").c_str(), &st), 0);
            EXPECT_TRUE(S_ISLNK(st.st_mode));
        }
        chmod(folder.c_str(), 0755); // for the cleaning up
    }
}

// A failure of the write in place is reported like any failed save and leaves no other file; the file's
// other names still share it. Once a byte is in, the cause says the file may hold the new content.
TEST_F(SaveRights, AFailedWriteInPlaceIsReported) {
    struct Fault {
        Step step;
        int error;
        int passFirst; // writes of 100 bytes that pass first
        bool changed;  // the file holds new bytes
    };
    const Fault faults[] = {{Step::Write, ENOSPC, 0, false}, {Step::ShortWrite, 0, 0, false},
                            {Step::Write, ENOSPC, 3, true},  {Step::Truncate, EIO, 0, true},
                            {Step::SyncFile, EIO, 0, true},  {Step::CloseNew, EIO, 0, true}};
    setImage(patternBytes(SETTINGS_IMAGE_SIZE, 12));
    for (const Fault& f : faults) {
        SCOPED_TRACE(stepName(f.step));
        std::filesystem::remove(path("menu.cfg"));
        std::filesystem::remove(path("other.cfg"));
        writeFile("menu.cfg", patternBytes(SETTINGS_IMAGE_SIZE + 300, 2));
        ASSERT_EQ(link(path("menu.cfg").c_str(), path("other.cfg").c_str()), 0);
        const Bytes before = readFile("menu.cfg");
        FaultyFileOps ops(f.step, f.error);
        ops.passFirst = f.passFirst;
        ops.chunk = 100;
        ScopedFileOps scoped(ops);
        const SaveResult result = saveConfigFile(path("menu.cfg"), testImage());
        EXPECT_GT(ops.hits(), 0);
        EXPECT_EQ(result.outcome, SaveOutcome::FileError);
        EXPECT_EQ(result.error.fileName, path("menu.cfg"));
        const std::string cause = std::strerror(f.error ? f.error : EIO);
        EXPECT_EQ(result.error.cause,
                  f.changed ? cause + "; the file may already hold some or all of the new content" : cause);
        EXPECT_EQ(readFile("menu.cfg") != before, f.changed) << "the cause tells whether the file changed";
        EXPECT_EQ(listing(), (std::set<std::string>{"menu.cfg", "other.cfg"}));
        EXPECT_EQ(identityOf(path("menu.cfg")), identityOf(path("other.cfg")));
    }
}

// Folders made for the user's own files take the mode asked for whatever the umask, and an ordinary
// user can use them at once: under umask 0777 a folder is first made with no rights at all.
TEST_F(SaveRights, FoldersTakeTheirModeWhateverTheUmask) {
    ASSERT_EQ(chown(dir_.c_str(), ordinaryUserId(), ordinaryGroupId()), 0);
    const std::string inner = path("outer/inner");
    const std::optional<std::string> seen = runAsOrdinaryUser([&] {
        umask(0777);
        if (const auto failed = makeFolders(inner, 0700)) return failed->fileName + ": " + failed->cause;
        std::string modes;
        for (const std::string& folder : {path("outer"), inner}) {
            struct stat st {};
            if (stat(folder.c_str(), &st) != 0) return folder + ": missing";
            modes += std::to_string(st.st_mode & 07777) + " ";
        }
        return modes;
    });
    ASSERT_TRUE(seen.has_value()) << "the child ran";
    EXPECT_EQ(*seen, std::to_string(0700) + " " + std::to_string(0700) + " ");
}

} // namespace
