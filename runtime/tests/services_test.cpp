// Platform services across processes: the single-instance guard, the suite's clipboard, shortcuts.
#include "common/runtime_error.h"
#include "runtime/system_platform.h"
#include "testsupport/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Runs `body` in a child process and returns its exit code.
template <class F>
int in_child(F&& body) {
    // The child works on a copy of this process's memory, so only the exit code comes back, and of
    // that only the low eight bits; the bodies here return 0 or 1. _exit skips the exit handlers
    // and the buffered output copied from the parent, which would otherwise run or be written
    // twice.
    pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    // A child killed by a signal gives -1, which matches neither expected result.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads bytes unchanged. A file that cannot be opened gives an empty string, not an error.
std::string read_all(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The first child asks in capitals and must still be refused: names that differ only in case are
// the same program.
TEST(InstanceGuard, OneCopyPerProgramAcrossProcesses) {
    qv::testsupport::ScratchFolder folder;
    qv::FlockInstanceGuard guard(folder.str());
    ASSERT_TRUE(guard.acquire("reportone"));
    EXPECT_TRUE(guard.acquire("reportone"));  // this process holds it already
    // Another process finds it held; another program's guard is free to it.
    EXPECT_EQ(in_child([&] { return qv::FlockInstanceGuard(folder.str()).acquire("REPORTONE") ? 1 : 0; }), 0);
    EXPECT_EQ(in_child([&] { return qv::FlockInstanceGuard(folder.str()).acquire("startgate") ? 1 : 0; }), 1);

    // A guard held by another process is free again once that process has ended.
    int go[2], done[2];
    // Two pipes keep the processes in step: done brings the child's result to the parent, go holds
    // the child until the parent has tried.
    ASSERT_EQ(pipe(go), 0);
    ASSERT_EQ(pipe(done), 0);
    pid_t pid = fork();
    if (pid == 0) {
        // The guard object is a temporary, gone at the end of this statement, yet the parent must
        // still be refused below. The hold therefore lasts as long as the process, not the object.
        char c = qv::FlockInstanceGuard(folder.str()).acquire("menuhub") ? 'y' : 'n';
        (void)!write(done[1], &c, 1);
        (void)!read(go[0], &c, 1);  // hold until the parent has looked
        _exit(0);
    }
    char c = 0;
    // Blocks until the child has made its attempt, so the parent's own try cannot come first.
    ASSERT_EQ(read(done[0], &c, 1), 1);
    EXPECT_EQ(c, 'y');
    EXPECT_FALSE(guard.acquire("menuhub"));
    (void)!write(go[1], "x", 1);
    // The child must have ended before the next attempt, or it could still hold the guard.
    waitpid(pid, nullptr, 0);
    EXPECT_TRUE(guard.acquire("menuhub"));
    for (int fd : {go[0], go[1], done[0], done[1]}) close(fd);
}

TEST(InstanceGuard, EachDesktopSessionKeepsItsOwnCopy) {
    qv::testsupport::ScratchFolder folder;
    // The second argument keeps sessions apart within one folder. Display ":74" becomes "_74".
    qv::FlockInstanceGuard first(folder.str(), qv::desktop_session_from(nullptr, ":74"));
    ASSERT_TRUE(first.acquire("reportone"));
    // Another screen of the same account runs its own reportone; its screen 1 is the same session.
    const auto acquire_on = [&](const char* wayland, const char* x) {
        // Gives 1 if the child got the guard, 0 if it was held.
        return in_child([&] {
            return qv::FlockInstanceGuard(folder.str(), qv::desktop_session_from(wayland, x)).acquire("reportone") ? 1
                                                                                                                   : 0;
        });
    };
    EXPECT_EQ(acquire_on(nullptr, ":75"), 1);
    // The screen number after the dot is dropped, so ":74.1" also becomes "_74" and meets the
    // guard held above.
    EXPECT_EQ(acquire_on(nullptr, ":74.1"), 0);
    // An empty Wayland name counts as unset, and the X display decides.
    EXPECT_EQ(acquire_on("", ":74.0"), 0);
    EXPECT_EQ(acquire_on("wayland-1", ":74"), 1);  // a Wayland session is known by its own display

    struct Case {
        const char* wayland;
        const char* x;
        const char* session;
    };
    // Colons, slashes and the remaining dots turn into underscores, so a display name cannot lead
    // out of the folder: "/tmp/../x:3" gives "_tmp____x_3". With neither display set the session
    // is empty.
    for (const Case& c : {Case{nullptr, ":0", "_0"}, Case{nullptr, "localhost:10.0", "localhost_10"},
                          Case{"wayland-0", ":0", "wayland-0"}, Case{nullptr, "/tmp/../x:3", "_tmp____x_3"},
                          Case{nullptr, nullptr, ""}})
        EXPECT_EQ(qv::desktop_session_from(c.wayland, c.x), c.session) << (c.x ? c.x : "(none)");
}

TEST(Clipboard, TextOutlivesTheProgramThatWroteIt) {
    qv::testsupport::ScratchFolder folder;
    std::string path = folder.str() + "/clipboard";
    // Made before the file exists: a missing file reads as no text. The same object must later see
    // what the child wrote, so it cannot rely on its first look.
    qv::FileClipboard reader(path);
    EXPECT_FALSE(reader.has_text());
    EXPECT_EQ(in_child([&] {
                  qv::FileClipboard(path).set_text("321000042");
                  return 0;
              }),
              0);
    EXPECT_EQ(reader.text(), "321000042");

    // Replaced whole, never appended to; cleared is empty; no temporary files stay behind.
    std::string mirrored;
    // The callback receives the new text when this object sets it.
    reader.set_on_change([&](const std::string& t) { mirrored = t; });
    reader.set_text("健診");
    EXPECT_EQ(qv::FileClipboard(path).text(), "健診");
    EXPECT_EQ(mirrored, "健診");
    reader.clear();
    EXPECT_FALSE(reader.has_text());
    // Counts the folder's entries. The one left is the clipboard's own file, which remains after
    // clear.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);
}

TEST(RuntimeFolder, IsTheUsersOwnPrivateFolder) {
    // Uses the real environment, so the path itself is not checked, only that it is a directory
    // owned by this user.
    std::string folder = qv::user_runtime_folder();
    struct stat st {};
    ASSERT_EQ(stat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_uid, getuid());
}

TEST(RuntimeFolder, AnotherUsersFolderInTmpSendsUsToAPrivateFolderInTheHome) {
    qv::testsupport::ScratchFolder tmp;
    // The temporary and home folders are passed in as arguments, so the account's real ones play
    // no part.
    const std::string taken = tmp.str() + "/quorvale-" + std::to_string(getuid());
    // Another user's folder where ours would be; where we cannot give it away, a planted link.
    ASSERT_EQ(mkdir(taken.c_str(), 0700), 0);
    // Giving a folder to another user id normally needs privileges. Without them chown fails, and
    // the link to "/" takes the folder's place, so the test has an unacceptable entry either way.
    if (chown(taken.c_str(), getuid() + 1, getgid()) != 0) {
        rmdir(taken.c_str());
        ASSERT_EQ(symlink("/", taken.c_str()), 0);
    }
    const std::string home = tmp.str() + "/home";
    ASSERT_EQ(mkdir(home.c_str(), 0755), 0);
    const std::string folder = qv::user_runtime_folder_from(nullptr, tmp.str(), home);
    EXPECT_EQ(folder, home + "/.quorvale-run");
    struct stat st {};
    // lstat does not follow links, so this proves a real directory and not a link to one.
    ASSERT_EQ(lstat(folder.c_str(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    // The mask removes the file type bits. The home is 0755, so 0700 shows that the folder gets
    // its own, narrower mode.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(qv::user_runtime_folder_from("", tmp.str(), home), folder) << "an empty XDG_RUNTIME_DIR is no folder";
    try {
        // The place in tmp is taken and the home is empty, which leaves nowhere to go.
        qv::user_runtime_folder_from(nullptr, tmp.str(), "");
        ADD_FAILURE() << "no folder at all is an error the start-up shows";
    } catch (const qv::RuntimeError& e) {
        EXPECT_EQ(e.code(), qv::err::permission_denied);
    }
}

TEST(Shortcut, AProgramFolderHoldingAPercentSignGivesAnEntryWithoutAFieldCodeInQuotes) {
    // The fields are the shortcut's folder, its name, the target and the working folder, which
    // becomes the Path line.
    const qv::Shortcut s{"/d", "x", "/opt/lab 100%/labedit", "/opt/lab 100%/"};
    const std::string text = qv::desktop_entry_text(s);
    const std::size_t exec = text.find("Exec=");
    ASSERT_NE(exec, std::string::npos);
    // Cuts out the Exec line alone, because the Path line rightly keeps its percent sign. In Exec
    // a percent sign starts a field code, so the program is started as ./labedit from the working
    // folder instead.
    const std::string exec_line = text.substr(exec, text.find('\n', exec) - exec);
    EXPECT_EQ(exec_line.find('%'), std::string::npos) << exec_line;
    EXPECT_EQ(exec_line, "Exec=/bin/sh -c \"exec ./labedit\"");
    EXPECT_NE(text.find("Path=/opt/lab 100%/\n"), std::string::npos) << text;
}

TEST(Shortcut, DesktopFileStartsTheProgramAndIsReplacedWhole) {
    qv::testsupport::ScratchFolder folder;
    qv::SystemDesktop desktop;
    // The space in the target is what puts the Exec value in quotes; Path takes the same space
    // unquoted.
    qv::Shortcut s{folder.str(), "検査データ編集", "/opt/quorvale suite/labedit", "/opt/quorvale suite"};
    std::string file = desktop.make_shortcut(s);
    EXPECT_EQ(file, folder.str() + "/検査データ編集.desktop");
    EXPECT_EQ(read_all(file),
              "[Desktop Entry]\nType=Application\nVersion=1.0\nName=検査データ編集\n"
              "Exec=\"/opt/quorvale suite/labedit\"\nPath=/opt/quorvale suite\nTerminal=false\n");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);

    // The name is unchanged, so the second call must replace the first file. This target has no
    // space and appears without quotes.
    s.target = "/opt/q/menuhub";
    desktop.make_shortcut(s);
    EXPECT_NE(read_all(file).find("Exec=/opt/q/menuhub\n"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), fs::directory_iterator()), 1);

    // The name becomes the file's name, so an empty one, a parent folder or one with a slash is
    // refused.
    for (const char* bad : {"", "..", "a/b"}) {
        s.name = bad;
        EXPECT_THROW(desktop.make_shortcut(s), qv::RuntimeError) << bad;
    }
}

TEST(Shortcut, ExecLineQuotesWhatTheDesktopWouldReadAsSyntax) {
    // With no working folder given, the percent sign is doubled to %%. Each quote in the path
    // becomes two backslashes and a quote: one backslash from the quoting, doubled by the string
    // escape.
    qv::Shortcut s{"/d", "x", "/opt/a \"b\" $c 100%/prog"};
    std::string text = qv::desktop_entry_text(s);
    // Inside quotes " ` $ \ are escaped, and the string-level escape doubles the backslashes.
    EXPECT_NE(text.find("Exec=\"/opt/a \\\\\"b\\\\\" \\\\$c 100%%/prog\"\n"), std::string::npos) << text;
}

TEST(DesktopInfo, OsLineAndDesktopFolder) {
    // PRETTY_NAME wins although NAME comes first, and its quotes are removed. NAME serves when it
    // stands alone, and an empty text gives an empty line.
    EXPECT_EQ(qv::os_line_from_release("NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n"),
              "Debian GNU/Linux 12 (bookworm)");
    EXPECT_EQ(qv::os_line_from_release("NAME=Fedora\n"), "Fedora");
    EXPECT_EQ(qv::os_line_from_release(""), "");
    // $HOME is replaced by the home passed in. Without an entry the folder falls back to Desktop
    // under the home, and an absolute path is kept as it is.
    EXPECT_EQ(qv::desktop_folder_from_user_dirs("XDG_DESKTOP_DIR=\"$HOME/デスクトップ\"\n", "/home/k"),
              "/home/k/デスクトップ");
    EXPECT_EQ(qv::desktop_folder_from_user_dirs("", "/home/k"), "/home/k/Desktop");
    EXPECT_EQ(qv::desktop_folder_from_user_dirs("XDG_DESKTOP_DIR=\"/srv/desk\"\n", "/home/k"), "/srv/desk");
}

TEST(SystemSound, MissingFileBeeps) {
    qv::testsupport::ScratchFolder folder;
    // The folder is empty, so play finds no CP.WAV and beeps instead. That beep and the direct one
    // make the two counted.
    qv::SystemSound sound(folder.str());
    int beeps = 0;
    sound.set_beep_hook([&] { ++beeps; });
    sound.play("CP.WAV");
    sound.beep();
    EXPECT_EQ(beeps, 2);
}

}  // namespace
