// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The freedesktop back end is Linux's; the Windows build of the core tests leaves it out.
#ifndef _WIN32

#include "settings/FreedesktopAssociations.h"

#include "TestFiles.h"
#include "Unprivileged.h"
#include "WriteTargets.h"
#include "base/Error.h"
#include "settings/DesktopEntry.h"
#include "settings/DizMimeType.h"
#include "settings/MimeAppsList.h"
#include "settings/XdgFolders.h"

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// POSIX leaves it to the program to declare this variable; tool() copies the environment from it.
extern char** environ;

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using namespace test;

// Splits at LF and keeps a CR as part of its line. Blank lines inside the text stay as empty
// strings, which callers that index the result rely on. A closing LF adds no empty line:
// "a\n\nb\n" gives "a", "" and "b", and an empty text gives no lines.
std::vector<std::string> linesOf(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        lines.emplace_back(text.substr(0, lf));
        // With no LF left the whole rest must go: npos + 1 wraps to 0, so nothing would be removed
        // and the loop would not end.
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
    }
    return lines;
}

// What a tool left behind when it ended. The status stays -1 when the tool could not be started or
// was ended by a signal, so neither case passes for a clean exit with 0.
struct Output {
    int status = -1;
    std::string out;
    std::string err;
};

// Exec's value split into the program's arguments by the Desktop Entry format's rules,
// written apart from the program's own writer: the key file's escapes first, then the quoting
// of arguments, then the field codes, %f standing for file.
std::vector<std::string> execArguments(std::string_view value, const std::string& file)
{
    // First pass, the key file's escapes. An escape not listed below loses its backslash, and a
    // backslash that is the last byte stays. One backslash in a quoted argument therefore takes
    // four in the file: this pass leaves two, and the pass over the quotes leaves one.
    std::string unescaped;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '\\' || i + 1 == value.size()) {
            unescaped += value[i];
            continue;
        }
        const char next = value[++i];
        unescaped += next == 's'   ? ' '
                     : next == 'n' ? '\n'
                     : next == 't' ? '\t'
                     : next == 'r' ? '\r'
                                   : next;
    }
    std::vector<std::string> arguments;
    std::string argument;
    // Tells an empty quoted argument from no argument at all. With the flag, "" between two blanks
    // counts as an argument although its text is empty, while a run of blanks ends an argument
    // only once.
    bool inArgument = false;
    bool quoted = false;
    for (std::size_t i = 0; i < unescaped.size(); ++i) {
        const char c = unescaped[i];
        if (quoted) {
            // Inside quotes a backslash escapes only the four characters listed here. Before any
            // other character it is an ordinary byte and is kept.
            if (c == '\\' && i + 1 < unescaped.size() &&
                std::string_view("\"`$\\").find(unescaped[i + 1]) != std::string_view::npos)
                argument += unescaped[++i];
            else if (c == '"')
                quoted = false;
            else
                argument += c;
        } else if (c == ' ') {
            if (inArgument)
                arguments.push_back(std::move(argument));
            // A string that was moved from holds an unspecified value, so it is emptied before the
            // next argument is gathered.
            argument.clear();
            inArgument = false;
        } else {
            inArgument = true;
            if (c == '"')
                quoted = true;
            else
                argument += c;
        }
    }
    if (inArgument)
        arguments.push_back(argument);
    // Field codes come last, after the splitting, so a file name with blanks stays one argument.
    // Only an argument that is exactly %f is replaced; in the others a doubled percent sign
    // shrinks to one. A path holding %%f is thus written as %%%%f, which the loop below turns back
    // into %%f.
    for (std::string& each : arguments) {
        if (each == "%f") {
            each = file;
            continue;
        }
        std::string expanded;
        for (std::size_t i = 0; i < each.size(); ++i) {
            expanded += each[i];
            if (each[i] == '%' && i + 1 < each.size() && each[i + 1] == '%')
                ++i;
        }
        each = expanded;
    }
    return arguments;
}

// Each test gets its own XDG folders in a fresh temporary folder, and a stand-in for the program
// that writes the arguments it was started with, so that launching can be seen.
class FreedesktopAssociationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp writes the folder's real name over the X characters, so the pattern has to be a
        // writable array and not a pointer to a literal.
        char pattern[] = "/tmp/quellmir-assoc-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        root = pattern;
        configHome = root / "config";
        dataHome = root / "data";
        fs::create_directories(configHome);
        fs::create_directories(dataHome);
        program = root / "bin" / "quellmir";
        installProgram(program);
    }

    void TearDown() override { fs::remove_all(root); }

    // A shell script that writes "$0" and its arguments, each ended by a NUL, to root/launched.
    void installProgram(const fs::path& path)
    {
        // The script writes to a second name and then renames it. launched() polls for the final
        // name, so it never reads a record that is only half written. NUL ends each argument
        // because it is the one byte that an argument cannot hold; the paths tested here include
        // line breaks.
        const fs::path record = root / "launched";
        writeBytes(path, "#!/bin/sh\nprintf '%s\\0' \"$0\" \"$@\" > '" + record.string() +
                             ".part' && mv '" + record.string() + ".part' '" + record.string() +
                             "'\n");
        fs::permissions(path, fs::perms::owner_all);
    }

    // What the stand-in was last started with; waits for it, since launchers do not.
    std::vector<std::string> launched()
    {
        const fs::path record = root / "launched";
        // Waits at most 200 times 50 ms, about ten seconds, so a program that is never started
        // fails the test and does not hang it.
        for (int i = 0; i < 200 && !fs::exists(record); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::vector<std::string> arguments;
        const std::string bytes = readBytes(record);
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t nul = bytes.find('\0', at);
            // Every argument has its own closing NUL, so the last one is cut like the others and
            // an empty argument comes back as an empty string.
            arguments.push_back(bytes.substr(at, nul - at));
            at = nul + 1;
        }
        // The record must go, or the next call would find it at once and return this start again
        // instead of waiting for the new one.
        fs::remove(record);
        return arguments;
    }

    FreedesktopAssociations associations(const fs::path& executable)
    {
        return {XdgFolders{configHome.string(), dataHome.string(), dataDirs}, executable.string()};
    }
    FreedesktopAssociations associations() { return associations(program); }

    // A real tool run in the test's XDG folders: no shell, the arguments as given. desktop is
    // XDG_CURRENT_DESKTOP; xdg-mime asks GIO for a file's type only on the desktops it knows.
    Output tool(const std::vector<std::string>& arguments, const std::string& desktop = "X-Generic")
    {
        // The environment of the test run is copied without the variables that lead to the real
        // user's desktop: home, XDG folders, session bus and GIO settings. The rest is kept, PATH
        // among it. The values for the test's own folders are added afterwards, so none of these
        // names appears twice.
        std::vector<std::string> environment;
        for (char** variable = environ; *variable; ++variable) {
            const std::string_view text = *variable;
            if (!text.starts_with("XDG_") && !text.starts_with("HOME=") &&
                !text.starts_with("DBUS_") && !text.starts_with("GIO_"))
                environment.emplace_back(text);
        }
        environment.push_back("HOME=" + root.string());
        environment.push_back("XDG_CONFIG_HOME=" + configHome.string());
        environment.push_back("XDG_DATA_HOME=" + dataHome.string());
        // The system's MIME database (text/x-nfo) and programs, none of the system's defaults.
        environment.push_back("XDG_DATA_DIRS=/usr/local/share:/usr/share");
        environment.push_back("XDG_CONFIG_DIRS=" + (root / "etc-xdg").string());
        environment.push_back("XDG_CURRENT_DESKTOP=" + desktop);
        environment.push_back("XDG_RUNTIME_DIR=" + root.string());
        environment.push_back("GIO_USE_VFS=local");

        // The pointers refer to the strings of the caller's vector, which outlives the call. The
        // cast only satisfies the signature of posix_spawnp, which does not change the strings. A
        // null pointer has to end the list.
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // These pointers are taken only once environment is complete: a later push_back could move
        // the strings and leave the pointers dangling.
        std::vector<char*> envp;
        for (const std::string& variable : environment)
            envp.push_back(const_cast<char*>(variable.c_str()));
        envp.push_back(nullptr);

        // Output goes to files, not pipes. A program that the tool starts and leaves running
        // inherits the output, and reading a pipe to its end would wait for that program too. With
        // files only the tool itself is waited for.
        const fs::path out = root / "tool.out";
        const fs::path err = root / "tool.err";
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        pid_t pid = 0;
        // The error number is the return value; errno is not the place to look. A failed start is
        // recorded as a test failure but does not stop the test, and the caller then sees status
        // -1.
        const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        Output output;
        if (failed != 0) {
            ADD_FAILURE() << arguments[0] << " cannot be started; scripts/setup installs it";
            return output;
        }
        int status = 0;
        ::waitpid(pid, &status, 0);
        output.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        output.out = readBytes(out);
        output.err = readBytes(err);
        return output;
    }

    // The default application of a type as xdg-mime and as GIO tell it.
    std::string xdgMimeDefault(const std::string& mimeType)
    {
        // The line break that xdg-mime prints is kept, which is why the expected values end in \n
        // here but not for gioDefault.
        return tool({"xdg-mime", "query", "default", mimeType}).out;
    }
    std::string gioDefault(const std::string& mimeType)
    {
        // Only the first line counts, and only in the wording of gio's English output. When gio
        // reports no default the line does not start with the prefix, and the result is an empty
        // string.
        const std::vector<std::string> lines = linesOf(tool({"gio", "mime", mimeType}).out);
        const std::string prefix = "Default application for “" + mimeType + "”: ";
        return !lines.empty() && lines[0].starts_with(prefix) ? lines[0].substr(prefix.size()) : "";
    }
    std::string fileType(const fs::path& file)
    {
        return tool({"xdg-mime", "query", "filetype", file.string()}, "GNOME").out;
    }

    fs::path mimeAppsList() const { return configHome / "mimeapps.list"; }
    // The name the program's entry normally has. When the user already keeps a file of this name,
    // the program's entry lies elsewhere, as UsersOwnEntryOfTheSameNameIsLeftAlone shows.
    fs::path desktopEntry() const { return dataHome / "applications" / "quellmir.desktop"; }

    // Another program that opens .nfo files, installed for the user.
    void installOtherProgram(const std::string& id)
    {
        writeBytes(dataHome / "applications" / id,
                   "[Desktop Entry]\nType=Application\nName=Other\nExec=" + program.string() +
                       " --other %f\nMimeType=text/x-nfo;text/x-diz;\n");
    }

    // Lays out a per-user install as `cmake --install --prefix ~/.local` makes it: the program in
    // ~/.local/bin, the build's desktop entry and ".diz" MIME package in ~/.local/share, which is
    // XDG_DATA_HOME, and the MIME database brought up to date as the install does.
    void installForTheUser()
    {
        const fs::path prefix = root / "home" / ".local";
        dataHome = prefix / "share";
        program = prefix / "bin" / "quellmir";
        installProgram(program);
        installFiles(dataHome);
        tool({"update-mime-database", (dataHome / "mime").string()});
    }
    // The build's installed files under share.
    static void installFiles(const fs::path& share)
    {
        const fs::path built = QUELLMIR_FREEDESKTOP_DIR;
        for (const auto& [file, folder] : {std::pair{"quellmir.desktop", "applications"},
                                           {"quellmir-diz.xml", "mime/packages"}}) {
            fs::create_directories(share / folder);
            fs::copy_file(built / file, share / folder / file);
        }
    }

    // Every file under the folder with its bytes, for seeing what a change left.
    static std::map<std::string, std::string> filesUnder(const fs::path& folder)
    {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file())
                files[fs::relative(entry.path(), folder).string()] = readBytes(entry.path());
        }
        return files;
    }

    fs::path root;
    fs::path configHome;
    fs::path dataHome;
    std::vector<std::string> dataDirs;
    fs::path program;
};

// The full round for ".nfo": associate, open a file, associate again, remove. Besides the
// routines' own answer, two independent readers of the files are asked, as a list that only the
// program understands would be of no use to the desktop.
TEST_F(FreedesktopAssociationsTest, NfoOpensWithTheProgramForXdgMimeAndGio)
{
    auto routines = associations();
    EXPECT_FALSE(routines.isAssociated(".nfo"));
    // Compared with "not the program" rather than with an empty answer, since the system's own
    // folders are searched too and may offer some application for the type.
    EXPECT_NE(xdgMimeDefault("text/x-nfo"), "quellmir.desktop\n");

    routines.makeAssociation(".nfo");
    EXPECT_TRUE(routines.isAssociated(".nfo"));
    EXPECT_FALSE(routines.isAssociated(".diz"));
    EXPECT_EQ(xdgMimeDefault("text/x-nfo"), "quellmir.desktop\n");
    EXPECT_EQ(gioDefault("text/x-nfo"), "quellmir.desktop");
    const Output valid = tool({"desktop-file-validate", "--no-hints", desktopEntry().string()});
    // Both the status and the output are checked, because a mere warning shows only in the output.
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out, "");
    // Opening a file the way a file manager does starts the program on it.
    const fs::path file = root / "release notes.nfo";
    // The blank in the file's name shows that the whole path arrives as a single argument.
    writeBytes(file, "\xDB\xDB\r\n");
    tool({"gio", "open", file.string()});
    EXPECT_EQ(launched(), (std::vector<std::string>{program.string(), file.string()}));

    // Again: nothing changes.
    const std::string list = readBytes(mimeAppsList());
    const std::string entry = readBytes(desktopEntry());
    routines.makeAssociation(".nfo");
    EXPECT_EQ(readBytes(mimeAppsList()), list);
    EXPECT_EQ(readBytes(desktopEntry()), entry);

    routines.removeAssociation(".nfo");
    EXPECT_FALSE(routines.isAssociated(".nfo"));
    EXPECT_NE(xdgMimeDefault("text/x-nfo"), "quellmir.desktop\n");
    EXPECT_NE(gioDefault("text/x-nfo"), "quellmir.desktop");
    // The user had neither file; nothing is left of the program's.
    EXPECT_FALSE(fs::exists(mimeAppsList()));
    EXPECT_FALSE(fs::exists(desktopEntry()));
    EXPECT_TRUE(fs::is_empty(dataHome / "applications"));
}

// Unlike text/x-nfo, the type for ".diz" has to be made known by the program before files can have
// it. The check before the association shows that the type found afterwards comes from the
// program's package.
TEST_F(FreedesktopAssociationsTest, DizGetsTheProgramsOwnMimeType)
{
    // Two spellings, because the pattern for the type has to match capitals as well as small
    // letters.
    const fs::path files[] = {root / "x.diz", root / "FILE_ID.DIZ"};
    for (const fs::path& file : files)
        writeBytes(file, "A demo\r\n");
    EXPECT_NE(fileType(files[0]), "text/x-diz\n");

    auto routines = associations();
    routines.makeAssociation(".diz");
    EXPECT_TRUE(routines.isAssociated(".diz"));
    EXPECT_FALSE(routines.isAssociated(".nfo"));
    for (const fs::path& file : files)
        EXPECT_EQ(fileType(file), "text/x-diz\n") << file;
    EXPECT_EQ(xdgMimeDefault("text/x-diz"), "quellmir.desktop\n");
    EXPECT_EQ(gioDefault("text/x-diz"), "quellmir.desktop");
    tool({"gio", "open", files[1].string()});
    EXPECT_EQ(launched(), (std::vector<std::string>{program.string(), files[1].string()}));

    // Removing takes the type's package away and also brings the MIME database up to date, so the
    // same file no longer gets the type.
    routines.removeAssociation(".diz");
    EXPECT_FALSE(fs::exists(dataHome / "mime" / "packages" / "quellmir-diz.xml"));
    EXPECT_NE(fileType(files[0]), "text/x-diz\n");
    EXPECT_FALSE(fs::exists(desktopEntry()));
}

TEST_F(FreedesktopAssociationsTest, PreviousDefaultComesBackAndEveryOtherLineStays)
{
    installOtherProgram("other.desktop");
    // text/x-nfo stands here as an added association, as a default and inside a comment. Only the
    // line under [Default Applications] may change; the other two look much like it and must stay.
    const std::string before = "# Chosen in the file manager\n"
                               "[Added Associations]\n"
                               "text/x-nfo=other.desktop;\n"
                               "image/png=viewer.desktop;\n"
                               "\n"
                               "[Default Applications]\n"
                               "text/html=browser.desktop;\n"
                               "text/x-nfo=other.desktop;\n"
                               "# text/x-nfo=old.desktop;\n"
                               "text/x-diz=other.desktop;\n"
                               "\n"
                               "[Removed Associations]\n"
                               "text/plain=editor.desktop;\n";
    writeBytes(mimeAppsList(), before);
    // Makes sure that GIO reads this list at all; otherwise the checks after the removal would
    // prove little.
    EXPECT_EQ(gioDefault("text/x-nfo"), "other.desktop");

    auto routines = associations();
    routines.makeAssociation(".nfo");
    EXPECT_EQ(xdgMimeDefault("text/x-nfo"), "quellmir.desktop\n");
    EXPECT_EQ(gioDefault("text/x-nfo"), "quellmir.desktop");
    EXPECT_EQ(gioDefault("text/x-diz"), "other.desktop");
    // The entry keeps the default it replaced in a key of its own, and is still a valid entry.
    const Output valid = tool({"desktop-file-validate", "--no-hints", desktopEntry().string()});
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    EXPECT_EQ(valid.out, "");
    std::vector<std::string> expected = linesOf(before);
    // Index 7 is the default entry for text/x-nfo: the comment is 0, the blank line counts as 4
    // and the group's header is 5.
    expected[7] = "text/x-nfo=quellmir.desktop;";
    EXPECT_EQ(linesOf(readBytes(mimeAppsList())), expected);
    // The second call finds the program itself as the default. It must not remember that as the
    // previous default, or the removal below would bring back quellmir.desktop instead of
    // other.desktop.
    routines.makeAssociation(".nfo");
    EXPECT_EQ(linesOf(readBytes(mimeAppsList())), expected);

    routines.removeAssociation(".nfo");
    EXPECT_EQ(readBytes(mimeAppsList()), before);
    EXPECT_EQ(xdgMimeDefault("text/x-nfo"), "other.desktop\n");
    EXPECT_EQ(gioDefault("text/x-nfo"), "other.desktop");
    EXPECT_FALSE(fs::exists(desktopEntry()));
}

// Both types share one desktop entry, and that entry also holds the defaults it replaced. Removing
// one type therefore has to restore that type's default without deleting the entry under the
// other, and the entry goes only with the last type.
TEST_F(FreedesktopAssociationsTest, EntryStaysWhileOneTypeIsStillTheProgramsAndChoicesSinceAreKept)
{
    installOtherProgram("other.desktop");
    installOtherProgram("third.desktop");
    const std::string before = "[Default Applications]\ntext/x-nfo=other.desktop;\n";
    writeBytes(mimeAppsList(), before);

    auto routines = associations();
    routines.makeAssociation(".nfo");
    routines.makeAssociation(".diz");
    routines.removeAssociation(".nfo");
    EXPECT_EQ(gioDefault("text/x-nfo"), "other.desktop");
    EXPECT_TRUE(routines.isAssociated(".diz"));
    EXPECT_EQ(gioDefault("text/x-diz"), "quellmir.desktop");
    ASSERT_TRUE(fs::exists(desktopEntry()));

    // The user gives ".nfo" back to Quellmir, then picks a third program in the file manager:
    // removing must not bring back the default from before Quellmir's.
    routines.makeAssociation(".nfo");
    // Stands in for the file manager: it changes the default behind the back of the routines,
    // which were last told that the program has the type.
    MimeAppsList list(readBytes(mimeAppsList()));
    list.setDefaultApplications("text/x-nfo", "third.desktop;");
    writeBytes(mimeAppsList(), list.contents());
    routines.removeAssociation(".nfo");
    EXPECT_EQ(gioDefault("text/x-nfo"), "third.desktop");

    routines.removeAssociation(".diz");
    // The third program's line is all that remains. The ".diz" type had no default before, so its
    // line disappears instead of getting a value back.
    EXPECT_EQ(readBytes(mimeAppsList()), "[Default Applications]\ntext/x-nfo=third.desktop;\n");
    EXPECT_FALSE(fs::exists(desktopEntry()));
}

// `cmake --install --prefix ~/.local` puts the installed desktop entry and MIME package in the very
// folders the associations write to. Associating uses them and leaves them as installed, the
// program's own entry going under the spare name, and clearing removes only what associating wrote.
TEST_F(FreedesktopAssociationsTest, PerUserInstallIsLeftAsInstalled)
{
    installForTheUser();
    const auto installed = filesUnder(dataHome / "applications");
    const std::string package = readBytes(dataHome / "mime" / "packages" / "quellmir-diz.xml");
    const fs::path spare = dataHome / "applications" / "quellmir-associations.desktop";
    const fs::path nfo = root / "x.nfo";
    const fs::path diz = root / "FILE_ID.DIZ";
    writeBytes(nfo, "A demo\r\n");
    writeBytes(diz, "A demo\r\n");
    EXPECT_EQ(fileType(diz), "text/x-diz\n");
    const std::vector<std::vector<const char*>> rows = {{".nfo"}, {".diz"}, {".diz", ".nfo"}};
    for (const auto& extensions : rows) {
        SCOPED_TRACE(extensions.size() == 2 ? "both" : extensions[0]);
        auto routines = associations();
        // The install is no association.
        EXPECT_FALSE(routines.isAssociated(".nfo"));
        EXPECT_FALSE(routines.isAssociated(".diz"));
        for (const char* extension : extensions)
            routines.makeAssociation(extension);
        for (const char* extension : extensions) {
            const std::string type = *FreedesktopAssociations::mimeTypeOf(extension);
            EXPECT_TRUE(routines.isAssociated(extension));
            EXPECT_EQ(xdgMimeDefault(type), "quellmir-associations.desktop\n");
            tool({"gio", "open", (type == "text/x-nfo" ? nfo : diz).string()});
            EXPECT_EQ(launched(), (std::vector<std::string>{program.string(),
                                                            (type == "text/x-nfo" ? nfo : diz)}));
        }
        EXPECT_EQ(readBytes(dataHome / "applications" / "quellmir.desktop"),
                  installed.at("quellmir.desktop"));
        EXPECT_EQ(readBytes(dataHome / "mime" / "packages" / "quellmir-diz.xml"), package);

        for (const char* extension : extensions)
            routines.removeAssociation(extension);
        EXPECT_FALSE(routines.isAssociated(".nfo"));
        EXPECT_FALSE(routines.isAssociated(".diz"));
        EXPECT_EQ(filesUnder(dataHome / "applications"), installed);
        EXPECT_EQ(filesUnder(dataHome / "mime" / "packages"),
                  (std::map<std::string, std::string>{{"quellmir-diz.xml", package}}));
        EXPECT_FALSE(fs::exists(mimeAppsList()));
        EXPECT_FALSE(fs::exists(spare));
        // The installed type stays.
        EXPECT_EQ(fileType(diz), "text/x-diz\n");
    }
}

// A quellmir-diz.xml of the user's own in their MIME database is neither replaced nor deleted:
// the association's package takes the spare name.
TEST_F(FreedesktopAssociationsTest, UsersOwnMimePackageIsLeftAlone)
{
    const fs::path packages = dataHome / "mime" / "packages";
    const std::string own = "<?xml version=\"1.0\"?>\n"
                            "<mime-info xmlns=\"http://www.freedesktop.org/standards/"
                            "shared-mime-info\">\n"
                            "  <mime-type type=\"application/x-mine\"><glob pattern=\"*.mine\"/>"
                            "</mime-type>\n</mime-info>\n";
    writeBytes(packages / "quellmir-diz.xml", own);
    tool({"update-mime-database", (dataHome / "mime").string()});
    const fs::path diz = root / "x.diz";
    writeBytes(diz, "A demo\r\n");

    auto routines = associations();
    routines.makeAssociation(".diz");
    EXPECT_EQ(readBytes(packages / "quellmir-diz.xml"), own);
    EXPECT_TRUE(fs::exists(packages / "quellmir-diz-associations.xml"));
    EXPECT_EQ(fileType(diz), "text/x-diz\n");
    EXPECT_EQ(xdgMimeDefault("text/x-diz"), "quellmir.desktop\n");

    routines.removeAssociation(".diz");
    EXPECT_EQ(filesUnder(packages),
              (std::map<std::string, std::string>{{"quellmir-diz.xml", own}}));
    EXPECT_NE(fileType(diz), "text/x-diz\n");
    EXPECT_FALSE(routines.isAssociated(".diz"));
}

// The user's mimeapps.list named quellmir.desktop before there was an association (chosen in the
// file manager for the installed entry): associating and clearing both types gives the list back
// as it was and leaves no entry bound to the program's path, with the program installed for the
// system (its entry in XDG_DATA_DIRS) or for the user (in XDG_DATA_HOME).
TEST_F(FreedesktopAssociationsTest, NamedBeforeLeavesNoPathBoundEntry)
{
    const std::string before = "[Added Associations]\ntext/x-nfo=quellmir.desktop;\n"
                               "[Default Applications]\ntext/plain=quellmir.desktop;\n";
    for (const bool perUser : {false, true}) {
        SCOPED_TRACE(perUser ? "installed for the user" : "installed for the system");
        if (perUser) {
            installForTheUser();
        } else {
            installFiles(root / "usr" / "share");
            dataDirs = {(root / "usr" / "share").string(), "/usr/share"};
        }
        const auto installed = filesUnder(dataHome);
        writeBytes(mimeAppsList(), before);
        auto routines = associations();
        for (const char* extension : {".nfo", ".diz"})
            routines.makeAssociation(extension);
        EXPECT_TRUE(routines.isAssociated(".nfo"));
        EXPECT_TRUE(routines.isAssociated(".diz"));
        for (const char* extension : {".diz", ".nfo"})
            routines.removeAssociation(extension);
        EXPECT_EQ(readBytes(mimeAppsList()), before);
        auto left = filesUnder(dataHome);
        // The MIME database's own files are made anew by update-mime-database.
        std::erase_if(left, [](const auto& file) {
            return file.first.starts_with("mime/") && !file.first.starts_with("mime/packages/");
        });
        std::erase_if(left, [&](const auto& file) { return installed.count(file.first) == 1; });
        EXPECT_EQ(left, (std::map<std::string, std::string>{}));
        for (const auto& [name, bytes] : installed) {
            if (name.starts_with("applications/") || name.starts_with("mime/packages/")) {
                EXPECT_EQ(readBytes(dataHome / name), bytes) << name;
            }
        }
    }
}

// A path passes through several layers of escaping on its way into Exec: percent signs, argument
// quotes and key file escapes. Each folder name strains some of them, and the result is read in
// two ways, by GIO and by execArguments, so that a mistake one reader tolerates still shows with
// the other.
TEST_F(FreedesktopAssociationsTest, ExecStartsTheProgramWhateverCharactersItsPathHolds)
{
    // The last name holds %%f literally, so each percent sign has to be doubled on writing;
    // otherwise a reader would turn the pair into one sign.
    const std::string folders[] = {
        "plain",
        "with blanks",
        "it's \"quoted\" 100% $HOME `id` back\\slash; (a|b) & <c> ~ * ? #",
        "tab\tand\nnewline =%f",
        "%%f",
    };
    const fs::path file = root / "the file.nfo";
    writeBytes(file, "x\r\n");
    for (const std::string& folder : folders) {
        SCOPED_TRACE(folder);
        // The program's file name has a blank as well, so even the "plain" folder needs an
        // argument that does not split.
        const fs::path executable = root / folder / "quell mir";
        installProgram(executable);
        auto routines = associations(executable);
        routines.makeAssociation(".nfo");

        const Output launch = tool({"gio", "launch", desktopEntry().string(), file.string()});
        EXPECT_EQ(launch.status, 0) << launch.err;
        EXPECT_EQ(launched(), (std::vector<std::string>{executable.string(), file.string()}));

        // The raw value is taken from the file, with its escapes still in place, as execArguments
        // undoes them itself.
        std::string exec;
        for (const std::string& line : linesOf(readBytes(desktopEntry()))) {
            if (line.starts_with("Exec="))
                exec = line.substr(5);
        }
        const std::vector<std::string> arguments = execArguments(exec, file.string());
        // This has to stop the test, since tool() takes the first argument as the program to
        // start.
        ASSERT_FALSE(arguments.empty());
        EXPECT_EQ(tool(arguments).status, 0);
        EXPECT_EQ(launched(), (std::vector<std::string>{executable.string(), file.string()}));

        routines.removeAssociation(".nfo");
    }

    // In UTF-8 the byte 0xE9 opens a sequence of three bytes, and here nothing follows it. The
    // path is refused before an entry is written, as the next check shows.
    EXPECT_EQ(errorOf([&] { associations(root / "caf\xE9").makeAssociation(".nfo"); }),
              "The program's path " + (root / "caf\xE9").string() + " is not UTF-8");
    EXPECT_FALSE(fs::exists(desktopEntry()));
}

// Lines that make no sense are kept byte for byte. The header without its closing bracket opens no
// group, so the entry after it still belongs to [Default Applications] and is the second one for
// the type. The entry under [Other] is in a group of its own and stays untouched.
TEST_F(FreedesktopAssociationsTest, MalformedMimeAppsListKeepsAllItHeld)
{
    // Lines no key file has, a NUL, Windows line breaks, the type twice, a header never closed,
    // and no line break at the end.
    const std::string before = "garbage without equals\r\n"
                               "[Default Applications]\r\n"
                               "text/x-nfo=first.desktop\r\n"
                               "\x01\x02 binary =\0 nul\r\n"
                               "[Default Applications\r\n"
                               "text/x-nfo = other.desktop;\r\n"
                               "[Other]\r\n"
                               "text/x-nfo=elsewhere.desktop"s;
    writeBytes(mimeAppsList(), before);

    auto routines = associations();
    routines.makeAssociation(".nfo");
    EXPECT_TRUE(routines.isAssociated(".nfo"));
    std::string expected = before;
    // 13 is the length of first.desktop and 14 that of other.desktop with its semicolon. The
    // blanks around the second equals sign and the CR at the line ends lie outside the replaced
    // pieces, so they must survive.
    expected.replace(expected.find("first.desktop"), 13, "quellmir.desktop;");
    expected.replace(expected.find("other.desktop;"), 14, "quellmir.desktop;");
    EXPECT_EQ(readBytes(mimeAppsList()), expected);

    routines.removeAssociation(".nfo");
    // Both entries get back the one value that counted (the last).
    std::string restored = before;
    // The first entry does not get first.desktop back, because with two entries for a type the
    // later one is the default, and that is the value remembered.
    restored.replace(restored.find("first.desktop"), 13, "other.desktop;");
    EXPECT_EQ(readBytes(mimeAppsList()), restored);
}

// A mimeapps.list that is there but cannot be read says nothing of the associations: asking is an
// error (the settings dialog then does not open), and no routine writes anything.
TEST_F(FreedesktopAssociationsTest, FileThatCannotBeReadStopsTheRoutinesBeforeAnyWrite)
{
    const std::string cannotOpen = "Cannot open file " + mimeAppsList().string();
    const struct {
        const char* name;
        std::function<void()> make;
    } rows[] = {
        {"a folder of that name", [&] { fs::create_directories(mimeAppsList()); }},
        {"no permission to read it",
         [&] {
             writeBytes(mimeAppsList(), "[Default Applications]\ntext/x-nfo=quellmir.desktop;\n");
             fs::permissions(mimeAppsList(), fs::perms::owner_write);
         }},
    };
    fs::permissions(root, fs::perms::all);
    fs::permissions(configHome, fs::perms::all);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        fs::remove_all(mimeAppsList());
        row.make();
        const test::Unprivileged unprivileged;
        if (!test::Unprivileged::permissionsBind()) {
            std::cout << "[ SKIPPED  ] " << row.name
                      << ": running as root, and the user nobody is not available\n";
            continue;
        }
        auto routines = associations();
        for (const char* extension : {".nfo", ".diz"}) {
            EXPECT_EQ(errorOf([&] { routines.isAssociated(extension); }), cannotOpen);
            EXPECT_EQ(errorOf([&] { routines.makeAssociation(extension); }), cannotOpen);
            EXPECT_EQ(errorOf([&] { routines.removeAssociation(extension); }), cannotOpen);
        }
        EXPECT_FALSE(fs::exists(dataHome / "applications"));
    }
}

// Each file an association writes, whatever is under its name: only a regular file is replaced
// (through a link too, its owner and mode kept); the rest is refused with the file's name, read
// first, and left as it was.
TEST_F(FreedesktopAssociationsTest, WritesOnlyRegularFiles)
{
    const auto routines = [](const fs::path& folder) {
        return FreedesktopAssociations({(folder / "config").string(), (folder / "data").string()},
                                       "/usr/bin/quellmir");
    };
    const std::string cannotOpen = "Cannot open file ";
    {
        SCOPED_TRACE("mimeapps.list");
        expectSafeWrites(root / "list", [&](const fs::path& folder) {
            return WriterCase{folder / "config" / "mimeapps.list",
                              "[Default Applications]\ntext/html=browser.desktop;\n",
                              [=] { routines(folder).makeAssociation(".nfo"); }, cannotOpen};
        });
    }
    {
        SCOPED_TRACE("the desktop entry");
        // One an association wrote for a copy of the program that has moved since.
        const std::string earlier = DesktopEntry("/opt/old/quellmir", {"text/x-nfo"}).text();
        expectSafeWrites(root / "entry", [&](const fs::path& folder) {
            return WriterCase{folder / "data" / "applications" / "quellmir.desktop", earlier,
                              [=] { routines(folder).makeAssociation(".nfo"); }, cannotOpen};
        });
    }
    {
        SCOPED_TRACE("the MIME package");
        std::string earlier = diz::associationPackage();
        earlier.replace(earlier.find("DIZ description"), 15, "DIZ file");
        expectSafeWrites(root / "package", [&](const fs::path& folder) {
            return WriterCase{folder / "data" / "mime" / "packages" / "quellmir-diz.xml", earlier,
                              [=] { routines(folder).makeAssociation(".diz"); }, cannotOpen};
        });
    }
}

// Some users keep their settings in a folder elsewhere and link to them. Replacing the file at the
// link's own path would turn the link into a plain file and leave the target out of date, so both
// the link and the target's contents are checked.
TEST_F(FreedesktopAssociationsTest, LinkedMimeAppsListIsWrittenThroughTheLink)
{
    const fs::path target = root / "dotfiles" / "mimeapps.list";
    writeBytes(target, "[Default Applications]\ntext/html=browser.desktop;\n");
    fs::create_symlink(target, mimeAppsList());

    associations().makeAssociation(".nfo");
    EXPECT_TRUE(fs::is_symlink(mimeAppsList()));
    EXPECT_EQ(readBytes(target),
              "[Default Applications]\ntext/html=browser.desktop;\ntext/x-nfo=quellmir.desktop;\n");
}

// The cache lists which entries handle which types. The program does not create one where there
// was none, but an existing cache has to follow both the association and its removal, or it would
// name an entry that is gone.
TEST_F(FreedesktopAssociationsTest, DesktopDatabaseThatIsThereIsKeptTrue)
{
    auto routines = associations();
    routines.makeAssociation(".nfo");
    EXPECT_FALSE(fs::exists(dataHome / "applications" / "mimeinfo.cache"));
    routines.removeAssociation(".nfo");

    // A bare header is enough: that the file exists decides whether it is brought up to date.
    writeBytes(dataHome / "applications" / "mimeinfo.cache", "[MIME Cache]\n");
    routines.makeAssociation(".nfo");
    EXPECT_NE(readBytes(dataHome / "applications" / "mimeinfo.cache").find("quellmir.desktop"),
              std::string::npos);
    routines.removeAssociation(".nfo");
    EXPECT_EQ(readBytes(dataHome / "applications" / "mimeinfo.cache").find("quellmir.desktop"),
              std::string::npos);
}

// A quellmir.desktop the user wrote by hand (their own Exec, name, icon and types, made their
// default for text/x-nfo and text/plain) is never overwritten or deleted: the program's entry
// takes the spare name, and taking the association back leaves everything as it was.
TEST_F(FreedesktopAssociationsTest, UsersOwnEntryOfTheSameNameIsLeftAlone)
{
    // The Exec line differs from the program's by --mine, so launched() tells which of the two
    // entries was started.
    const std::string own =
        "[Desktop Entry]\nType=Application\nName=My NFO reader\nExec=" + program.string() +
        " --mine %f\nIcon=mine\n"
        "MimeType=text/x-nfo;text/plain;\n";
    writeBytes(desktopEntry(), own);
    const std::string before = "[Default Applications]\ntext/plain=quellmir.desktop;\n"
                               "text/x-nfo=quellmir.desktop;\n";
    writeBytes(mimeAppsList(), before);
    const fs::path spare = dataHome / "applications" / "quellmir-associations.desktop";
    const fs::path file = root / "x.nfo";
    writeBytes(file, "A demo\r\n");

    auto routines = associations();
    // The user's choice of their own entry is not the program's association.
    EXPECT_FALSE(routines.isAssociated(".nfo"));
    // Now both entries claim the type. The list has to name the spare one for text/x-nfo, while
    // text/plain keeps the user's entry.
    routines.makeAssociation(".nfo");
    EXPECT_TRUE(routines.isAssociated(".nfo"));
    EXPECT_EQ(readBytes(desktopEntry()), own);
    EXPECT_EQ(xdgMimeDefault("text/x-nfo"), "quellmir-associations.desktop\n");
    EXPECT_EQ(gioDefault("text/plain"), "quellmir.desktop");
    const Output valid = tool({"desktop-file-validate", "--no-hints", spare.string()});
    EXPECT_EQ(valid.status, 0) << valid.out << valid.err;
    tool({"gio", "open", file.string()});
    EXPECT_EQ(launched(), (std::vector<std::string>{program.string(), file.string()}));

    routines.removeAssociation(".nfo");
    EXPECT_FALSE(routines.isAssociated(".nfo"));
    EXPECT_EQ(readBytes(desktopEntry()), own);
    // The previous default was the user's quellmir.desktop. It must be remembered and restored
    // although it has the name the program would normally use for itself.
    EXPECT_EQ(readBytes(mimeAppsList()), before);
    EXPECT_FALSE(fs::exists(spare));

    // And when the user then removes their own, the program takes the name back.
    fs::remove(desktopEntry());
    // The list still names quellmir.desktop for the type from the user's own choice, but that file
    // is gone, so the name is free and no spare entry is needed.
    routines.makeAssociation(".nfo");
    EXPECT_EQ(xdgMimeDefault("text/x-nfo"), "quellmir.desktop\n");
    EXPECT_FALSE(fs::exists(spare));
}

// An entry the program wrote stays while mimeapps.list names it for a type the user gave it,
// even when neither of the program's own types is associated any longer.
TEST_F(FreedesktopAssociationsTest, EntryStaysWhileTheUserHasGivenItAnotherType)
{
    auto routines = associations();
    routines.makeAssociation(".nfo");
    MimeAppsList list(readBytes(mimeAppsList()));
    // Done the way a file manager would do it: the program's entry is chosen for a type the
    // program itself never asks for.
    list.setDefaultApplications("text/plain", "quellmir.desktop;");
    writeBytes(mimeAppsList(), list.contents());
    routines.removeAssociation(".nfo");
    EXPECT_FALSE(routines.isAssociated(".nfo"));
    // Deleting the entry here would leave text/plain pointing at a file that does not exist.
    EXPECT_TRUE(fs::exists(desktopEntry()));
    EXPECT_EQ(gioDefault("text/plain"), "quellmir.desktop");
}

// A change is whole or none: a step that fails takes back the ones before it, and the error
// says why. Without update-mime-database the .diz type cannot be made known, so ".diz" files
// would stay text/plain while mimeapps.list named the program for text/x-diz.
TEST_F(FreedesktopAssociationsTest, AFailedStepTakesBackTheStepsBefore)
{
    const std::string before = "[Default Applications]\ntext/html=browser.desktop;\n";
    writeBytes(mimeAppsList(), before);
    const fs::path package = dataHome / "mime" / "packages" / "quellmir-diz.xml";
    // Copied into a string before the first setenv, since changing the environment may invalidate
    // the pointer that getenv returns. PATH has to be put back after each failing call, because
    // tool() needs it to find the desktop's tools.
    const std::string path = std::getenv("PATH") ? std::getenv("PATH") : "/usr/bin:/bin";
    // An empty folder as the whole PATH, so that no tool is found whatever the system has
    // installed.
    const fs::path noTools = root / "no-tools";
    fs::create_directories(noTools);
    const std::string missing =
        "Unable to write to " + (dataHome / "mime").string() + ": update-mime-database is missing";
    auto routines = associations();

    ::setenv("PATH", noTools.c_str(), 1);
    const std::string made = errorOf([&] { routines.makeAssociation(".diz"); });
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(made, missing);
    EXPECT_FALSE(routines.isAssociated(".diz"));
    // The package, the entry and the list are checked one by one, as a step left standing in any
    // of them would be half an association.
    EXPECT_FALSE(fs::exists(package));
    EXPECT_FALSE(fs::exists(desktopEntry()));
    EXPECT_EQ(readBytes(mimeAppsList()), before);

    // The same in the other direction: starting from a complete association, a removal that fails
    // must leave it complete.
    routines.makeAssociation(".diz");
    const std::string associated = readBytes(mimeAppsList());
    ::setenv("PATH", noTools.c_str(), 1);
    const std::string removed = errorOf([&] { routines.removeAssociation(".diz"); });
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(removed, missing);
    EXPECT_TRUE(routines.isAssociated(".diz"));
    EXPECT_TRUE(fs::exists(package));
    EXPECT_TRUE(fs::exists(desktopEntry()));
    EXPECT_EQ(readBytes(mimeAppsList()), associated);
    // Asks the desktop as well as the files: the MIME database must still know the type after the
    // failed removal.
    writeBytes(root / "x.diz", "A demo\r\n");
    EXPECT_EQ(fileType(root / "x.diz"), "text/x-diz\n");
}

// The extension is matched without regard to case and needs its dot. For an unknown one the
// question is simply answered with false, but a change is refused with an error, so that the
// caller does not take it for done.
TEST_F(FreedesktopAssociationsTest, ExtensionsWithoutAType)
{
    auto routines = associations();
    EXPECT_EQ(FreedesktopAssociations::mimeTypeOf(".NFO"), "text/x-nfo");
    EXPECT_EQ(FreedesktopAssociations::mimeTypeOf(".Diz"), "text/x-diz");
    EXPECT_FALSE(routines.isAssociated(".txt"));
    EXPECT_EQ(errorOf([&] { routines.makeAssociation(".txt"); }), "No file type is known for .txt");
    EXPECT_EQ(errorOf([&] { routines.removeAssociation("nfo"); }), "No file type is known for nfo");
}

// The lines of a key file as its readers see them: split at LF, a CR before it dropped.
std::vector<std::string> lineTexts(std::string_view text)
{
    // Unlike linesOf, this drops one CR at the end of each line. "a", "a\n" and "a\r\n" therefore
    // all give the single line "a", while a second CR would be kept.
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t lf = text.find('\n');
        std::string_view line = text.substr(0, lf);
        text.remove_prefix(lf == std::string_view::npos ? text.size() : lf + 1);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.emplace_back(line);
    }
    return lines;
}

// Whether every line of before is in after, in the same order.
bool keepsEveryLine(std::string_view before, std::string_view after)
{
    const std::vector<std::string> old = lineTexts(before);
    const std::vector<std::string> now = lineTexts(after);
    // Index of the next old line still to be found. Lines that do not match it are taken for
    // additions and skipped: with old lines a, b and new lines a, x, b it goes 1, 1, 2 and reaches
    // the end. The bound is checked first because added lines may follow the last match.
    std::size_t at = 0;
    for (const std::string& line : now) {
        if (at < old.size() && line == old[at])
            ++at;
    }
    return at == old.size();
}

TEST_F(FreedesktopAssociationsTest, DamagedOrLockedMimeAppsListLosesNothing)
{
    TestFolder folder("quellmir-mimeapps");
    const fs::path dir = folder.path();
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::perms readOnlyFile =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    const fs::perms readOnlyFolder = open & ~fs::perms::owner_write;
    const std::string typical = "[Default Applications]\ntext/html=browser.desktop;\n";
    struct Row {
        const char* name;
        std::string contents;
        fs::perms file;
        fs::perms configFolder;
        bool unprivileged;
        bool refused; // the association is refused with "Unable to write to" the file
    };
    const Row rows[] = {
        {"garbage", noise(4096, 37), fs::perms::owner_read | fs::perms::owner_write, open, false,
         false},
        // A last line that ends in a CR alone: the line after it must not join it.
        {"garbage, last line ends in CR", typical + "text/plain=editor.desktop;\r",
         fs::perms::owner_read | fs::perms::owner_write, open, false, false},
        // The user has made the file read-only so that no program changes it.
        {"read-only file", typical, readOnlyFile, open, false, true},
        {"read-only folder", typical,
         fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
             fs::perms::others_read,
         readOnlyFolder, true, true},
    };
    fs::permissions(dir, open);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path config = dir / row.name / "config";
        const fs::path data = dir / row.name / "data";
        fs::create_directories(config);
        fs::create_directories(data);
        fs::permissions(dir / row.name, open);
        // Anyone may write the data folder: the desktop entry goes there before the list.
        fs::permissions(data, fs::perms::all);
        const fs::path list = config / "mimeapps.list";
        writeBytes(list, row.contents);
        fs::permissions(list, row.file);
        fs::permissions(config, row.configFolder);

        FreedesktopAssociations associations({config.string(), data.string()}, "/usr/bin/quellmir");
        std::string message;
        bool associated = false;
        {
            std::optional<test::Unprivileged> unprivileged;
            if (row.unprivileged) {
                unprivileged.emplace();
                if (!test::Unprivileged::permissionsBind()) {
                    std::cout << "[ SKIPPED  ] " << row.name
                              << ": running as root, and the user nobody is not available\n";
                    continue;
                }
            }
            try {
                associations.makeAssociation(".nfo");
            } catch (const Error& error) {
                message = error.what();
            }
            associated = associations.isAssociated(".nfo");
        }
        fs::permissions(config, open);
        fs::permissions(list, fs::perms::owner_read | fs::perms::owner_write);
        if (row.refused) {
            EXPECT_EQ(message, "Unable to write to " + list.string());
            EXPECT_FALSE(associated);
            EXPECT_EQ(readBytes(list), row.contents);
            // The entry written before the list is taken back: the desktop would otherwise
            // offer the program as the default with the box clear.
            EXPECT_FALSE(fs::exists(data / "applications" / "quellmir.desktop"));
            continue;
        }
        EXPECT_EQ(message, "");
        EXPECT_TRUE(associated);
        EXPECT_TRUE(keepsEveryLine(row.contents, readBytes(list)));
        associations.removeAssociation(".nfo");
        EXPECT_FALSE(associations.isAssociated(".nfo"));
        EXPECT_EQ(lineTexts(readBytes(list)), lineTexts(row.contents));
    }
}

} // namespace
} // namespace quellmir

#endif
