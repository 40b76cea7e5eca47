#include "shell/SettingsFile.h"

#include "TestFiles.h"
#include "base/Error.h"
#include "base/IniFile.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quellmir {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

using namespace test;

// Records every call as "Name value" in call order, and keeps what a window would then save.
class RecordingTarget : public SettingsTarget {
public:
    void setSaveWindow(bool on) override
    {
        snapshot.saveWindow = on;
        record("SaveWindow", on);
    }
    void setCopy(bool on) override
    {
        snapshot.copy = on;
        record("Copy", on);
    }
    void setWindowLeft(int left) override
    {
        snapshot.left = left;
        record("Left", left);
    }
    void setWindowTop(int top) override
    {
        snapshot.top = top;
        record("Top", top);
    }
    void setWindowWidth(int width) override
    {
        snapshot.width = width;
        record("Width", width);
    }
    void setWindowHeight(int height) override
    {
        snapshot.height = height;
        record("Height", height);
    }
    void setTextColor(Colour colour) override
    {
        snapshot.textColor = colour;
        record("Text", colour);
    }
    void setBackgroundColor(Colour colour) override
    {
        snapshot.backgroundColor = colour;
        record("BkGrnd", colour);
    }
    void setWindowState(WindowState state) override
    {
        snapshot.state = state;
        calls.push_back(state == WindowState::Normal      ? "State normal"
                        : state == WindowState::Maximized ? "State maximized"
                                                          : "State minimized");
    }
    void setTextSize(int size) override
    {
        snapshot.largeText = size == kLargeTextSize;
        record("TextSize", size);
    }
    void applySmallIconSet() override
    {
        snapshot.largeIcons = false;
        calls.push_back("SmallIcons");
    }
    void setEsc(bool on) override
    {
        snapshot.esc = on;
        record("Esc", on);
    }

    std::vector<std::string> calls;
    // Starts as the window's design state: small text until the file says large.
    SettingsSnapshot snapshot{.largeText = false};

private:
    void record(const char* name, long long value)
    {
        calls.push_back(name + " "s + std::to_string(value));
    }
};

class SettingsFileTest : public testing::Test {
protected:
    RecordingTarget readFrom(std::string_view contents)
    {
        writeBytes(m_path, contents);
        RecordingTarget target;
        readSettings(IniFile(m_path.string()), target);
        return target;
    }

    TestFolder m_folder{"quellmir-settings"};
    const fs::path m_dir = m_folder.path();
    const fs::path m_path = m_dir / "Quellmir.ini";
};

const std::string kFirstFile = "[Main]\r\n"
                               "SaveWindow=1\r\n"
                               "Large=1\r\n"
                               "Icons=1\r\n"
                               "Copy=1\r\n"
                               "Esc=1\r\n"
                               "[Window]\r\n"
                               "Text=12632256\r\n"
                               "BkGrnd=0\r\n"
                               "State=0\r\n"
                               "Left=5\r\n"
                               "Top=5\r\n"
                               "Width=600\r\n"
                               "Height=400\r\n";

TEST_F(SettingsFileTest, FirstStartAppliesDefaultsAndExitWritesTheWholeFile)
{
    RecordingTarget target;
    IniFile file(m_path.string());
    readSettings(file, target);
    const std::vector<std::string> expected = {
        "SaveWindow 1",  "Copy 1",   "Left 5",       "Top 5",       "Width 600", "Height 400",
        "Text 12632256", "BkGrnd 0", "State normal", "TextSize 14", "Esc 1"};
    EXPECT_EQ(target.calls, expected);
    EXPECT_FALSE(fs::exists(m_path));

    writeSettings(file, target.snapshot);
    EXPECT_EQ(readBytes(m_path), kFirstFile);
}

TEST_F(SettingsFileTest, AppliesEachValueInReadingOrder)
{
    const RecordingTarget target = readFrom("[window]\r\nheight=50\r\nwidth=100\r\ntop=-20\r\n"
                                            "left=3000\r\nstate=1\r\nbkgrnd=$FFFFFF\r\n"
                                            "text=0xFF\r\n"
                                            "[main]\r\nesc=0\r\nicons=0\r\nlarge=0\r\n"
                                            "copy=0\r\nsavewindow=0\r\n");
    const std::vector<std::string> expected = {
        "SaveWindow 0",    "Copy 0",     "Left 3000", "Top -20",
        "Width 490",       "Height 100", "Text 255",  "BkGrnd 16777215",
        "State maximized", "SmallIcons", "Esc 0"};
    EXPECT_EQ(target.calls, expected);
}

TEST_F(SettingsFileTest, ReadsSingleEntries)
{
    struct Case {
        const char* entry;
        const char* call; // the call that entry gives; nullptr: the call below does not happen
        const char* absent = nullptr;
    };
    const Case cases[] = {
        {"[Main]\r\nLarge=7", "TextSize 14"},
        {"[Main]\r\nLarge=abc", "TextSize 14"},
        {"[Main]\r\nLarge=0", nullptr, "TextSize 14"},
        {"[Main]\r\nIcons=abc", nullptr, "SmallIcons"},
        {"[Main]\r\nIcons=$0", "SmallIcons"},
        {"[Main]\r\nCopy=-1", "Copy 1"},
        {"[Window]\r\nText=$FF", "Text 255"},
        {"[Window]\r\nText=0xFF", "Text 255"},
        {"[Window]\r\nText=16777215", "Text 16777215"},
        // Not a plain colour: the entry's default.
        {"[Window]\r\nText=16777216", "Text 12632256"},
        {"[Window]\r\nText=-1", "Text 12632256"},
        {"[Window]\r\nText=$FFFFFFFF", "Text 12632256"},
        {"[Window]\r\nBkGrnd=$1000000", "BkGrnd 0"},
        {"[Window]\r\nBkGrnd=red", "BkGrnd 0"},
        {"[Window]\r\nWidth=489", "Width 490"},
        {"[Window]\r\nWidth=491", "Width 491"},
        {"[Window]\r\nWidth=-5", "Width 490"},
        {"[Window]\r\nHeight=99", "Height 100"},
        {"[Window]\r\nLeft=-32000", "Left -32000"},
        {"[Window]\r\nState=1", "State maximized"},
        {"[Window]\r\nState=x", "State normal"},
        {"[Window]\r\nState=2", nullptr, "State"},
        {"[Window]\r\nState=-1", nullptr, "State"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        const std::vector<std::string> calls = readFrom(c.entry).calls;
        if (c.call) {
            EXPECT_NE(std::find(calls.begin(), calls.end(), c.call), calls.end());
        }
        if (c.absent) {
            EXPECT_TRUE(std::none_of(calls.begin(), calls.end(), [&](const std::string& call) {
                return call.starts_with(c.absent);
            }));
        }
    }
}

TEST_F(SettingsFileTest, WritesWhatTheWindowStateAllows)
{
    const std::string earlier = "; kept\r\n[Window]\r\nLeft=300\r\nTop=7\r\nWidth=700\r\n"
                                "Height=500\r\nState=0\r\n[Main]\r\nSaveWindow=1\r\n";
    SettingsSnapshot moved;
    moved.left = 1;
    moved.top = 2;
    moved.width = 800;
    moved.height = 600;
    moved.textColor = 255;
    moved.largeIcons = false;

    struct Case {
        const char* name;
        bool saveWindow;
        WindowState state;
        std::string after;
    };
    const Case cases[] = {
        {"normal", true, WindowState::Normal,
         "; kept\r\n[Window]\r\nLeft=1\r\nTop=2\r\nWidth=800\r\nHeight=600\r\nState=0\r\n"
         "Text=255\r\nBkGrnd=0\r\n"
         "[Main]\r\nSaveWindow=1\r\nLarge=1\r\nIcons=0\r\nCopy=1\r\nEsc=1\r\n"},
        {"maximized: State=1, the geometry as it was", true, WindowState::Maximized,
         "; kept\r\n[Window]\r\nLeft=300\r\nTop=7\r\nWidth=700\r\nHeight=500\r\nState=1\r\n"
         "Text=255\r\nBkGrnd=0\r\n"
         "[Main]\r\nSaveWindow=1\r\nLarge=1\r\nIcons=0\r\nCopy=1\r\nEsc=1\r\n"},
        {"minimized: neither", true, WindowState::Minimized,
         "; kept\r\n[Window]\r\nLeft=300\r\nTop=7\r\nWidth=700\r\nHeight=500\r\nState=0\r\n"
         "Text=255\r\nBkGrnd=0\r\n"
         "[Main]\r\nSaveWindow=1\r\nLarge=1\r\nIcons=0\r\nCopy=1\r\nEsc=1\r\n"},
        {"SaveWindow off: only Main and the colours", false, WindowState::Maximized,
         "; kept\r\n[Window]\r\nLeft=300\r\nTop=7\r\nWidth=700\r\nHeight=500\r\nState=0\r\n"
         "Text=255\r\nBkGrnd=0\r\n"
         "[Main]\r\nSaveWindow=0\r\nLarge=1\r\nIcons=0\r\nCopy=1\r\nEsc=1\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(m_path, earlier);
        SettingsSnapshot settings = moved;
        settings.saveWindow = c.saveWindow;
        settings.state = c.state;
        IniFile file(m_path.string());
        writeSettings(file, settings);
        EXPECT_EQ(readBytes(m_path), c.after);
    }

    // From scratch a minimized window leaves the Window section with the colours alone.
    fs::remove(m_path);
    SettingsSnapshot minimized;
    minimized.state = WindowState::Minimized;
    IniFile file(m_path.string());
    writeSettings(file, minimized);
    EXPECT_EQ(readBytes(m_path), kFirstFile.substr(0, kFirstFile.find("State")));
}

TEST_F(SettingsFileTest, ReadThenWriteKeepsTheFileButRaisesTheSize)
{
    const std::string stored = "[Main]\r\nSaveWindow=1\r\nLarge=0\r\nIcons=0\r\nCopy=0\r\n"
                               "Esc=0\r\n[Window]\r\nText=255\r\nBkGrnd=16777215\r\nState=0\r\n"
                               "Left=-4\r\nTop=9\r\nWidth=100\r\nHeight=100\r\n";
    RecordingTarget target = readFrom(stored);
    IniFile file(m_path.string());
    writeSettings(file, target.snapshot);
    std::string expected = stored;
    expected.replace(expected.find("Width=100"), 9, "Width=490");
    EXPECT_EQ(readBytes(m_path), expected);

    // With SaveWindow off the geometry read is applied again at every start, never rewritten.
    target = readFrom("[Main]\r\nSaveWindow=0\r\n[Window]\r\nLeft=300\r\n");
    EXPECT_EQ(target.snapshot.left, 300);
    target.snapshot.left = 20;
    writeSettings(file, target.snapshot);
    EXPECT_EQ(IniFile(m_path.string()).readInteger("Window", "Left", 0), 300);
}

TEST_F(SettingsFileTest, ZoomAndRecentFilesGoInSectionsOfTheirOwnAfterTheTwo)
{
    IniFile file(m_path.string());
    SettingsSnapshot settings;
    settings.zoom = 150;
    // Newest first; names that lose their blanks or quotes unquoted come back whole, one with a
    // line break cannot be an entry and is left out.
    settings.recentFiles = {"/a/new.nfo", " lead.nfo", "/b/\"q\".diz\"", "/c/bad\nname.nfo",
                            "/d/old.txt"};
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nZoom=150\r\n[Recent]\r\n"
                                              "File1=/a/new.nfo\r\nFile2=\" lead.nfo\"\r\n"
                                              "File3=\"/b/\"q\".diz\"\"\r\nFile4=/d/old.txt\r\n");
    EXPECT_EQ(readZoom(file), 150);
    const std::vector<std::string> back = {"/a/new.nfo", " lead.nfo", "/b/\"q\".diz\"",
                                           "/d/old.txt"};
    EXPECT_EQ(readRecentFiles(file), back);

    // Back to the defaults: the entries the file has are rewritten, emptied past the list.
    settings.zoom = kDefaultZoom;
    settings.recentFiles = {"/d/old.txt"};
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nZoom=100\r\n[Recent]\r\n"
                                              "File1=/d/old.txt\r\nFile2=\r\nFile3=\r\n"
                                              "File4=\r\n");
    EXPECT_EQ(readRecentFiles(file), std::vector<std::string>{"/d/old.txt"});

    // Ten at most; the file's own entries keep their places.
    writeBytes(m_path, "[Recent]\r\nFile2=/x\r\n[View]\r\nZoom=abc\r\n");
    EXPECT_EQ(readZoom(file), kDefaultZoom);
    EXPECT_EQ(readRecentFiles(file), std::vector<std::string>{"/x"});
    settings.recentFiles.assign(12, "/f");
    writeSettings(file, settings);
    EXPECT_EQ(readRecentFiles(file).size(), kRecentFileCount);
    EXPECT_EQ(readBytes(m_path).substr(0, 20), "[Recent]\r\nFile2=/f\r\n");
}

TEST_F(SettingsFileTest, CreatesTheFoldersOfANewSettingsFile)
{
    const fs::path inConfig = m_dir / "config" / "quellmir" / "Quellmir.ini";
    IniFile file(inConfig.string());
    writeSettings(file, SettingsSnapshot{});
    EXPECT_EQ(readBytes(inConfig), kFirstFile);

    // A folder that cannot be made: the first write reports the file.
    writeBytes(m_dir / "plain", "");
    const fs::path underFile = m_dir / "plain" / "Quellmir.ini";
    IniFile blocked(underFile.string());
    try {
        writeSettings(blocked, SettingsSnapshot{});
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_EQ(error.what(), "Unable to write to " + underFile.string());
    }
}

#ifndef _WIN32
TEST_F(SettingsFileTest, AFailingWriteLeavesTheFileAsItWas)
{
    // Every entry is rewritten in place. Text grows from 1 to 8 digits and nothing shrinks, so
    // the new file finds no room when files may not grow (as on a full disk); Copy and Left
    // would fit, so they show whether any part of the write went through.
    const std::string stored = "[Main]\r\nSaveWindow=1\r\nLarge=1\r\nIcons=1\r\nCopy=1\r\n"
                               "Esc=1\r\n[Window]\r\nText=0\r\nBkGrnd=12632256\r\nState=0\r\n"
                               "Left=7\r\nTop=5\r\nWidth=600\r\nHeight=400\r\n";
    writeBytes(m_path, stored);
    SettingsSnapshot settings;
    settings.copy = false;
    settings.backgroundColor = kWhite;
    settings.left = 9;

    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit lowered{stored.size(), old.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
    std::string message;
    try {
        IniFile file(m_path.string());
        writeSettings(file, settings);
    } catch (const Error& error) {
        message = error.what();
    }
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(message, "Unable to write to " + m_path.string());
    EXPECT_EQ(readBytes(m_path), stored);
}
#endif

TEST_F(SettingsFileTest, ChoosesTheFolderOfTheSettingsFile)
{
    const std::string exeDir = (m_dir / "bin").string();
    const std::string configDir = (m_dir / "config").string();
    const std::string beside = (fs::path(exeDir) / "Quellmir.ini").string();
    const std::string inConfig = (fs::path(configDir) / "Quellmir.ini").string();
    fs::create_directory(exeDir);
    const auto writable = [](const std::string&) { return true; };
    const auto readOnly = [](const std::string&) { return false; };

    EXPECT_EQ(settingsFilePath(exeDir, configDir), beside);
    EXPECT_EQ(settingsFilePath(exeDir, configDir, writable), beside);
    EXPECT_EQ(settingsFilePath(exeDir, configDir, readOnly), inConfig);
    EXPECT_EQ(settingsFilePath(exeDir, "", readOnly), beside);
    // A portable copy on a read-only medium keeps its own file.
    writeBytes(beside, "[Main]\r\n");
    EXPECT_EQ(settingsFilePath(exeDir, configDir, readOnly), beside);
    // Choosing touches nothing.
    EXPECT_FALSE(fs::exists(configDir));

#ifndef _WIN32
    if (::geteuid() != 0) {
        fs::remove(beside);
        fs::permissions(exeDir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(settingsFilePath(exeDir, configDir), inConfig);
        fs::permissions(exeDir, fs::perms::owner_all);
    }
#endif
}

} // namespace
} // namespace quellmir
