// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/SettingsFile.h"

#include "TestFiles.h"
#include "Unprivileged.h"
#include "WriteTargets.h"
#include "base/Error.h"
#include "base/IniFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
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
    void setTextLook(TextLook look) override
    {
        snapshot.look = look;
        calls.push_back(look == TextLook::Raster ? "Look raster" : "Look outline");
    }
    void setShades(Shades shades) override
    {
        snapshot.shades = shades;
        calls.push_back(shades == Shades::Flat ? "Shades flat" : "Shades dither");
    }
    void setRasterFont(RasterFont font, const std::string& file) override
    {
        snapshot.font = font;
        snapshot.fontFile = file;
        calls.push_back("Font " + std::string(fontName(font)) + " " + file);
    }
    void setAspect(Aspect aspect) override
    {
        snapshot.aspect = aspect;
        calls.push_back("Aspect " + std::string(aspectName(aspect)));
    }

    // Tells whether the reader set a window state at all. The snapshot cannot tell this, since its
    // state field holds a value even when no call came, as with State=2 or State=-1.
    bool stateApplied() const
    {
        return std::any_of(calls.begin(), calls.end(),
                           [](const std::string& call) { return call.starts_with("State "); });
    }

    // Kept in call order and compared whole by the order tests, so an added, dropped or moved call
    // in readSettings fails them.
    std::vector<std::string> calls;
    // Starts as the window's design state: small text until the file says large.
    SettingsSnapshot snapshot{.largeText = false};

private:
    // The wide parameter takes bool, int and Colour values alike, so a switch is recorded as 0 or
    // 1: setCopy(true) gives "Copy 1".
    void record(const char* name, long long value)
    {
        calls.push_back(name + " "s + std::to_string(value));
    }
};

// Gives each test a folder and a settings path of its own. GoogleTest builds a new fixture object
// for every test, so no settings file is carried from one test to the next.
class SettingsFileTest : public testing::Test {
protected:
    // Replaces the settings file with the given bytes and returns what reading it did. A test can
    // call it repeatedly, since each call starts with a new target whose call list is empty.
    RecordingTarget readFrom(std::string_view contents)
    {
        writeBytes(m_path, contents);
        RecordingTarget target;
        readSettings(IniFile(m_path.string()), target);
        return target;
    }

    // The three members depend on each other in this order: members are initialized as declared,
    // m_dir takes its path from m_folder, and m_path is built on m_dir. Reordering them would read
    // a member before it exists.
    TestFolder m_folder{"quellmir-settings"};
    const fs::path m_dir = m_folder.path();
    const fs::path m_path = m_dir / "Quellmir.ini";
};

// The exact bytes that saving a default snapshot gives in a new file. Section order, entry order
// and CR LF ends all count, because tests compare it byte by byte, append further sections to it,
// and cut it off at "State".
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
        "Text 12632256", "BkGrnd 0", "State normal", "TextSize 14", "Esc 1",     "Look raster"};
    EXPECT_EQ(target.calls, expected);
    EXPECT_FALSE(fs::exists(m_path));

    writeSettings(file, target.snapshot);
    EXPECT_EQ(readBytes(m_path), kFirstFile);
}

TEST_F(SettingsFileTest, AppliesEachValueInReadingOrder)
{
    // Sections and entries stand in roughly the reverse of the reading order, with names in lower
    // case, so the calls can come out right only if entries are looked up by name without regard
    // to case. Width 100 and height 50 lie below the minimum and come out as 490 and 100; $FFFFFF
    // and 0xFF are both read as hexadecimal.
    const RecordingTarget target = readFrom("[window]\r\nheight=50\r\nwidth=100\r\ntop=-20\r\n"
                                            "left=3000\r\nstate=1\r\nbkgrnd=$FFFFFF\r\n"
                                            "text=0xFF\r\n"
                                            "[main]\r\nesc=0\r\nicons=0\r\nlarge=0\r\n"
                                            "copy=0\r\nsavewindow=0\r\n"
                                            "[view]\r\nshades=dither\r\nlook=outline\r\n");
    // large=0 shows as a missing call: no "TextSize" stands between the state and "SmallIcons".
    const std::vector<std::string> expected = {
        "SaveWindow 0", "Copy 0",       "Left 3000",       "Top -20",         "Width 490",
        "Height 100",   "Text 255",     "BkGrnd 16777215", "State maximized", "SmallIcons",
        "Esc 0",        "Look outline", "Shades dither"};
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
        {"[View]\r\nLook=OUTLINE", "Look outline"},
        {"[View]\r\nLook=Vector", "Look raster"},
        {"[View]\r\nShades=Dither", "Shades dither"},
        {"[View]\r\nShades=1", "Shades flat"},
        // Without Shades the look's own are drawn.
        {"[View]\r\nShades=", nullptr, "Shades"},
        {"[View]\r\nFont=EGA", "Font ega "},
        {"[View]\r\nFont=vga9\r\nFontFile=/f/my.psf", "Font vga9 /f/my.psf"},
        {"[View]\r\nFont=file\r\nFontFile=/f/my.psf", "Font  /f/my.psf"},
        {"[View]\r\nFont=file", nullptr, "Font"},
        {"[View]\r\nFont=/f/my.psf", nullptr, "Font"},
        {"[View]\r\nAspect=DOS", "Aspect dos"},
        {"[View]\r\nAspect=4:3", nullptr, "Aspect"},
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
    // Window stands before Main and both lack entries, so the expected files show two rules: an
    // existing entry is rewritten where it stands, and a missing one is added at the end of its
    // section. That is why Text follows State here but precedes it in a new file.
    const std::string earlier = "; kept\r\n[Window]\r\nLeft=300\r\nTop=7\r\nWidth=700\r\n"
                                "Height=500\r\nState=0\r\n[Main]\r\nSaveWindow=1\r\n";
    // Every geometry value differs from the one in the file, so a write that should have left the
    // geometry alone shows up. The changed colour and icon size must reach the file in each case.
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
    // The geometry is stored just for a normal window, and State for a normal or a maximized one.
    // With SaveWindow off neither is touched: the last window is maximized, yet State=0 stays.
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
        // Restores the earlier contents, as the previous case has rewritten them.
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
    // The expected text is kFirstFile up to its first "State", so it ends with "BkGrnd=0" and its
    // line end: neither State nor geometry is stored for this window.
    SettingsSnapshot minimized;
    minimized.state = WindowState::Minimized;
    IniFile file(m_path.string());
    writeSettings(file, minimized);
    EXPECT_EQ(readBytes(m_path), kFirstFile.substr(0, kFirstFile.find("State")));
}

TEST_F(SettingsFileTest, ReadThenWriteKeepsTheFileButRaisesTheSize)
{
    // Nearly every entry differs from its default, so a setting lost between reading and writing
    // would change the file. Height=100 is exactly the minimum and stays.
    const std::string stored = "[Main]\r\nSaveWindow=1\r\nLarge=0\r\nIcons=0\r\nCopy=0\r\n"
                               "Esc=0\r\n[Window]\r\nText=255\r\nBkGrnd=16777215\r\nState=0\r\n"
                               "Left=-4\r\nTop=9\r\nWidth=100\r\nHeight=100\r\n"
                               "[View]\r\nLook=Outline\r\nShades=Dither\r\n";
    RecordingTarget target = readFrom(stored);
    IniFile file(m_path.string());
    writeSettings(file, target.snapshot);
    std::string expected = stored;
    // Reading raised the width to 490 in the snapshot, and saving stores that value. The 9 is the
    // length of "Width=100". Nothing else may differ, so no Zoom entry is added for a zoom at its
    // default.
    expected.replace(expected.find("Width=100"), 9, "Width=490");
    EXPECT_EQ(readBytes(m_path), expected);

    // With SaveWindow off the geometry read is applied again at every start, never rewritten.
    target = readFrom("[Main]\r\nSaveWindow=0\r\n[Window]\r\nLeft=300\r\n");
    // The stored position is applied even though SaveWindow is 0; that switch governs saving.
    EXPECT_EQ(target.snapshot.left, 300);
    target.snapshot.left = 20;
    // The IniFile made before readFrom replaced the bytes is used again here. If it still worked
    // from the earlier contents, Left would come back as -4 instead of 300.
    writeSettings(file, target.snapshot);
    EXPECT_EQ(IniFile(m_path.string()).readInteger("Window", "Left", 0), 300);
}

// A font, a font file and an aspect the user chose are written and read back; none chosen, none
// is written.
TEST_F(SettingsFileTest, ChosenFontAndAspectAreKept)
{
    SettingsSnapshot settings;
    settings.font = RasterFont::UserFile;
    settings.fontFile = " /f/my font.psf";
    settings.aspect = Aspect::Dos;
    settings.shades = Shades::Flat;
    IniFile file(m_path.string());
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nShades=Flat\r\nFont=file\r\n"
                                              "FontFile=\" /f/my font.psf\"\r\nAspect=dos\r\n");
    const RecordingTarget target = readFrom(readBytes(m_path));
    EXPECT_EQ(target.snapshot.font, RasterFont::UserFile);
    EXPECT_EQ(target.snapshot.fontFile, " /f/my font.psf");
    EXPECT_EQ(target.snapshot.aspect, Aspect::Dos);
    EXPECT_EQ(target.snapshot.shades, Shades::Flat);

    settings.font = RasterFont::Mda9x14;
    writeSettings(file, settings);
    EXPECT_EQ(IniFile(m_path.string()).readString("View", "Font", ""), "mda");
}

TEST_F(SettingsFileTest, ReadArtIsOnUntilTurnedOffAndThenKept)
{
    IniFile file(m_path.string());
    EXPECT_TRUE(readReadArt(file));
    SettingsSnapshot settings;
    settings.readArt = false;
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nReadArt=0\r\n");
    EXPECT_FALSE(readReadArt(file));
    // Turned on again, the entry the file has is rewritten.
    settings.readArt = true;
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nReadArt=1\r\n");
    EXPECT_TRUE(readReadArt(file));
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
    // The name with the line break takes no number: /d/old.txt, fifth in the list, becomes File4.
    // A name that ends in a quote is wrapped in a further pair, so File3 ends in two quotes, and
    // reading must strip just the outer pair.
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nZoom=150\r\n[Recent]\r\n"
                                              "File1=/a/new.nfo\r\nFile2=\" lead.nfo\"\r\n"
                                              "File3=\"/b/\"q\".diz\"\"\r\nFile4=/d/old.txt\r\n");
    EXPECT_EQ(readZoom(file), 150);
    const std::vector<std::string> back = {"/a/new.nfo", " lead.nfo", "/b/\"q\".diz\"",
                                           "/d/old.txt"};
    EXPECT_EQ(readRecentFiles(file), back);

    // Back to the defaults: the entries the file has are rewritten, emptied past the list.
    settings.zoom = kDefaultZoom;
    // One name is left where the file has four entries. File2 to File4 must be emptied, or the
    // names dropped from the list would come back at the next start.
    settings.recentFiles = {"/d/old.txt"};
    writeSettings(file, settings);
    // Zoom=100 is written here although it is the default, because the file already has the entry
    // and would otherwise keep 150.
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nZoom=100\r\n[Recent]\r\n"
                                              "File1=/d/old.txt\r\nFile2=\r\nFile3=\r\n"
                                              "File4=\r\n");
    EXPECT_EQ(readRecentFiles(file), std::vector<std::string>{"/d/old.txt"});

    // Ten at most; the file's own entries keep their places.
    writeBytes(m_path, "[Recent]\r\nFile2=/x\r\n[View]\r\nZoom=abc\r\n");
    EXPECT_EQ(readZoom(file), kDefaultZoom);
    // File1 is missing, which does not end the list: File2 is still found, and the gap leaves no
    // empty name behind.
    EXPECT_EQ(readRecentFiles(file), std::vector<std::string>{"/x"});
    // Twelve names are more than the file takes; the surplus is dropped without an error.
    settings.recentFiles.assign(12, "/f");
    writeSettings(file, settings);
    EXPECT_EQ(readRecentFiles(file).size(), kRecentFileCount);
    // The first 20 bytes are the 10 of "[Recent]" with its line end and the 10 of "File2=/f" with
    // its own. They show that File2 was rewritten in place and that the section still comes first.
    EXPECT_EQ(readBytes(m_path).substr(0, 20), "[Recent]\r\nFile2=/f\r\n");
}

TEST_F(SettingsFileTest, WrapAndFitAreWrittenOnceOnOrHeld)
{
    IniFile file(m_path.string());
    EXPECT_FALSE(readWrap(file));
    EXPECT_FALSE(readFitOnOpen(file));
    SettingsSnapshot settings;
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile);

    settings.wrap = true;
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nWrap=1\r\n");
    EXPECT_TRUE(readWrap(file));
    EXPECT_FALSE(readFitOnOpen(file));

    // Off again, the entry the file has says so; Fit comes after it.
    settings.wrap = false;
    settings.fitOnOpen = true;
    writeSettings(file, settings);
    EXPECT_EQ(readBytes(m_path), kFirstFile + "[View]\r\nWrap=0\r\nFit=1\r\n");
    EXPECT_FALSE(readWrap(file));
    EXPECT_TRUE(readFitOnOpen(file));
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

    std::string message;
    {
        const FileSizeLimit limit(stored.size());
        try {
            IniFile file(m_path.string());
            writeSettings(file, settings);
        } catch (const Error& error) {
            message = error.what();
        }
    }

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
    // Just the program's folder is made. The configuration folder stays missing, so its path must
    // be returned without the folder being there.
    fs::create_directory(exeDir);
    // These stand in for the real test of whether a folder can be written, so the choice can be
    // checked without changing permissions. The calls without a third argument use the real one.
    const auto writable = [](const std::string&) { return true; };
    const auto readOnly = [](const std::string&) { return false; };

    EXPECT_EQ(settingsFilePath(exeDir, configDir), beside);
    EXPECT_EQ(settingsFilePath(exeDir, configDir, writable), beside);
    EXPECT_EQ(settingsFilePath(exeDir, configDir, readOnly), inConfig);
    // With no configuration folder known, the path beside the program is the one left, writable or
    // not.
    EXPECT_EQ(settingsFilePath(exeDir, "", readOnly), beside);
    // A portable copy on a read-only medium keeps its own file.
    writeBytes(beside, "[Main]\r\n");
    EXPECT_EQ(settingsFilePath(exeDir, configDir, readOnly), beside);
    // Choosing touches nothing.
    EXPECT_FALSE(fs::exists(configDir));

#ifndef _WIN32
    // Root may write regardless of permission bits, so for root the real check would find the
    // folder writable and the expectation would not hold.
    if (::geteuid() != 0) {
        // The file beside the program has to go first, since an existing one is chosen even in a
        // read-only folder.
        fs::remove(beside);
        fs::permissions(exeDir, fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_EQ(settingsFilePath(exeDir, configDir), inConfig);
        fs::permissions(exeDir, fs::perms::owner_all);
    }
#endif
}

// An installed copy (bin/ with the install's share/ beside it, for the system or for one user)
// keeps every user's settings in their configuration folder, root's too: its folder is writable
// for root, and a Quellmir.ini there (one an earlier version left) is not read. Any other folder
// is a portable copy's.
TEST_F(SettingsFileTest, InstalledCopiesKeepSettingsInTheUsersFolder)
{
    const std::string configDir = (m_dir / "config" / "quellmir").string();
    const auto writable = [](const std::string&) { return true; };
    struct Row {
        const char* name;
        std::string executableDir;
        std::vector<std::string> files; // made under m_dir
        bool installed;
    };
    const Row rows[] = {
        {"system prefix", "usr/bin", {"usr/share/applications/quellmir.desktop"}, true},
        {"system prefix, with a Quellmir.ini root left",
         "usr/local/bin",
         {"usr/local/share/applications/quellmir.desktop", "usr/local/bin/Quellmir.ini"},
         true},
        {"per-user prefix",
         "home/u/.local/bin/",
         {"home/u/.local/share/applications/quellmir.desktop"},
         true},
        {"build tree", "build/default", {"build/default/freedesktop/quellmir.desktop"}, false},
        {"a bin of its own, no install beside", "portable/bin", {"portable/share/fonts/x"}, false},
        {"portable folder holding Quellmir.ini", "quellmir", {"quellmir/Quellmir.ini"}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path exeDir = m_dir / row.executableDir;
        fs::create_directories(exeDir);
        for (const std::string& file : row.files)
            writeBytes(m_dir / file, "");
        EXPECT_EQ(isInstalledCopy(exeDir.string()), row.installed);
        EXPECT_EQ(settingsFilePath(exeDir.string(), configDir, writable),
                  ((row.installed ? fs::path(configDir) : exeDir) / "Quellmir.ini").string());
    }
}

// Damaged settings files and settings that cannot be written: a damaged file reads as defaults
// where it is damaged and keeps every line the program does not own, a failed write leaves the
// old file whole.

bool ownedByTheProgram(std::string_view line)
{
    // The key is all text before the first equals sign, with no blanks trimmed. Lines without one,
    // such as section headers and comments, are not the program's and so have to survive a write.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return false;
    std::string key(line.substr(0, equals));
    for (char& c : key)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The section is not looked at, so one of these names counts as owned wherever it stands. The
    // comparison covers the whole key: "Es", NUL, "c" is not "esc", and that damaged line must be
    // kept.
    for (const char* own : {"savewindow", "large", "icons", "copy", "esc", "text", "bkgrnd",
                            "state", "left", "top", "width", "height", "look", "shades"}) {
        if (key == own)
            return true;
    }
    return false;
}

// The first line of before that after no longer holds, leaving aside the program's own entries,
// which a write rewrites; "" when every line is still there.
std::string firstLostLine(std::string_view before, std::string_view after)
{
    std::size_t from = 0;
    while (from < before.size()) {
        // find gives npos for a last line without a line feed; the minimum turns that into the end
        // of the text, and the loop then stops.
        const std::size_t lf = std::min(before.find('\n', from), before.size());
        const std::string_view line = before.substr(from, lf - from);
        // Looks for the text anywhere in the result, so neither order nor repetition is checked.
        // An empty line is found everywhere and cannot be reported, which keeps "" free to mean
        // that nothing was lost. The cut to 40 characters keeps a failure message readable when
        // the line has millions.
        if (!ownedByTheProgram(line) && after.find(line) == std::string_view::npos)
            return std::string(line.substr(0, 40));
        from = lf + 1;
    }
    return {};
}

TEST_F(SettingsFileTest, DamagedSettingsFiles)
{
    struct Row {
        const char* name;
        std::string contents;
        // Names just the fields that differ from the defaults; designated initializers leave the
        // others as they are.
        SettingsSnapshot read; // what the window gets
        bool stateApplied = true;
    };
    const SettingsSnapshot defaults;
    // An entry that cannot be read falls back alone, without affecting those after it: the endless
    // Width gives 600, yet Height=300 counts. Left followed by a NUL and 12 gives 5. A header with
    // stray bytes before "Window" is another section, so its Left=1 is ignored. Among the numbers,
    // Top=2147483648 is one above INT_MAX and gives 5, while Left=-2147483648 just fits; the same
    // number as a width is valid but is raised to 490.
    const Row rows[] = {
        {"garbage", noise(4096, 1252), defaults},
        // The line is a number of ten million digits, far outside the 32-bit range.
        {"a 10 MB line",
         "[Main]\r\nCopy=0\r\n[Window]\r\nWidth=" + std::string(10'000'000, '9') +
             "\r\nHeight=300\r\n",
         {.copy = false, .height = 300}},
        {"NUL bytes",
         "[Main]\0\r\nCopy=0\r\nLarge=0\0\r\nEs\0c=0\r\n[Window]\r\nLeft=\0"
         "12\r\nTop=40\r\n"s,
         {.copy = false, .top = 40}},
        {"invalid UTF-8",
         "[Main]\r\nCopy=\xC3\x28\r\nEsc=0\r\n[\xFF\xFEWindow]\r\nLeft=1\r\n[Window]\r\n"
         "Top=\xE2\x82\r\nWidth=700\xC0\r\nHeight=555\r\n",
         {.esc = false, .height = 555}},
        {"negative and enormous numbers",
         "[Main]\r\nSaveWindow=-1\r\nCopy=99999999999\r\nLarge=-0\r\n[Window]\r\n"
         "Left=-2147483648\r\nTop=2147483648\r\nWidth=-2147483648\r\nHeight=2147483647\r\n"
         "Text=-12632256\r\nBkGrnd=$FFFFFFFFF\r\nState=-1\r\n",
         {.largeText = false, .left = INT_MIN, .width = 490, .height = INT_MAX},
         false},
    };
    const fs::path path = m_dir / "Quellmir.ini";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes(path, row.contents);
        IniFile file(path.string());
        RecordingTarget record;
        readSettings(file, record);
        const SettingsSnapshot& got = record.snapshot;
        const SettingsSnapshot& want = row.read;
        // Compared field by field so that a failure names the setting.
        EXPECT_EQ(got.saveWindow, want.saveWindow);
        EXPECT_EQ(got.copy, want.copy);
        EXPECT_EQ(got.esc, want.esc);
        EXPECT_EQ(got.largeText, want.largeText);
        EXPECT_EQ(got.largeIcons, want.largeIcons);
        EXPECT_EQ(got.textColor, want.textColor);
        EXPECT_EQ(got.backgroundColor, want.backgroundColor);
        EXPECT_EQ(got.left, want.left);
        EXPECT_EQ(got.top, want.top);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        // Checked apart from the fields, since an unapplied state leaves the snapshot at its
        // default.
        EXPECT_EQ(record.stateApplied(), row.stateApplied);

        // Saving at exit rewrites the program's entries and keeps everything else.
        writeSettings(file, got);
        const std::string after = readBytes(path);
        EXPECT_EQ(firstLostLine(row.contents, after), "");
        RecordingTarget again;
        // Reads the repaired file from disk again: values that had fallen back to a default must
        // now be stored in readable form.
        readSettings(IniFile(path.string()), again);
        EXPECT_EQ(again.snapshot.width, got.width);
        EXPECT_EQ(again.snapshot.left, got.left);
        EXPECT_EQ(again.snapshot.copy, got.copy);
    }
}

#ifndef _WIN32
TEST_F(SettingsFileTest, SettingsThatCannotBeWritten)
{
    const std::string stored = "; mine\r\n[Main]\r\nCopy=0\r\n[Window]\r\nLeft=300\r\n";
    // The modes the folder and the file get for the attempt, and whether the file can still be
    // read under them.
    struct Row {
        const char* name;
        fs::perms folder;
        fs::perms file;
        bool readable;
    };
    const fs::perms open = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec;
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec |
                               fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec;
    const Row rows[] = {
        {"read-only settings folder", readOnly,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        // The user has made the file read-only so that no program changes it.
        {"read-only settings file", open,
         fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read, true},
        // A file that cannot be read is not replaced by one that holds only the program's
        // entries.
        {"settings file nobody may read", open, fs::perms::none, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const fs::path folder = m_dir / "settings";
        const fs::path path = folder / "Quellmir.ini";
        fs::create_directories(folder);
        // Lets other users pass through the parent folder, so that access depends on the modes of
        // the row alone.
        fs::permissions(m_dir, open);
        fs::permissions(folder, fs::perms::owner_all);
        // The contents are written while the modes still allow it; the modes of the row follow.
        writeBytes(path, stored);
        fs::permissions(path, row.file);
        fs::permissions(folder, row.folder);

        RecordingTarget record;
        std::string message;
        {
            // Permission bits do not stop root, so the reading and writing run under this object,
            // and the test is skipped if the bits still do not bind. The block ends before the
            // checks, which need to restore modes and read the file.
            const test::Unprivileged unprivileged;
            if (!test::Unprivileged::permissionsBind())
                GTEST_SKIP() << "running as root, and the user nobody is not available";
            IniFile file(path.string());
            readSettings(file, record);
            try {
                writeSettings(file, record.snapshot);
            } catch (const Error& error) {
                message = error.what();
            }
        }
        // A readable file gives its Copy=0 and Left=300. An unreadable one gives the defaults,
        // copy on and Left 5, without an error from readSettings; the error comes with the write.
        EXPECT_EQ(record.snapshot.copy, !row.readable);
        EXPECT_EQ(record.snapshot.left, row.readable ? 300 : 5);
        EXPECT_EQ(message, "Unable to write to " + path.string());
        // The modes are opened up first: a file with no permissions could not be read back, and a
        // read-only folder could not be emptied.
        fs::permissions(folder, fs::perms::owner_all);
        fs::permissions(path, fs::perms::owner_all);
        EXPECT_EQ(readBytes(path), stored);
        // One entry means that the failed attempt left no temporary file beside the settings.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
        fs::remove_all(folder);
    }
}
#endif

// Files from other systems: old Macintosh line ends, and UTF-16, which the Windows
// private-profile functions read and write as such. Each reads as its entries say and is written
// back in its own format, its entries rewritten where they stand.
TEST_F(SettingsFileTest, SettingsFilesInOtherFormats)
{
    // Puts the byte order mark in front and pairs each character with a zero byte, before it for
    // big-endian and after it for little-endian. This is right for ASCII alone, so other text has
    // to be added as ready-made bytes.
    const auto utf16 = [](std::string_view text, bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (const char c : text)
            bytes += bigEndian ? "\0"s + c : c + "\0"s;
        return bytes;
    };
    const std::string crLf = "; mine\r\n[Main]\r\nCopy=0\r\n[Window]\r\nLeft=300\r\n";
    // Taking out the line feeds leaves a lone CR at each line end.
    std::string crOnly = crLf;
    std::erase(crOnly, '\n');
    // ";é😀;" and a surrogate without its partner, CR LF, little-endian: kept as they were.
    const std::string beyond = "\x3B\x00\xE9\x00\x3D\xD8\x00\xDE\x3B\x00\x00\xD8\x0D\x00\x0A\x00"s;
    struct Row {
        const char* name;
        std::string stored;
        std::function<std::string(std::string_view)> encode;
    };
    // Each encoder turns the same CR LF text into the format of its row, so a single expected text
    // serves all of them. Inserting at 2 puts the extra comment right behind the two-byte mark, in
    // the stored bytes and in the expected ones alike.
    const Row rows[] = {
        {"CR line ends", crOnly,
         [](std::string_view text) {
             std::string bytes(text);
             std::erase(bytes, '\n');
             return bytes;
         }},
        {"UTF-16 little-endian, with a comment beyond ASCII", utf16(crLf, false).insert(2, beyond),
         [&](std::string_view text) { return utf16(text, false).insert(2, beyond); }},
        {"UTF-16 big-endian", utf16(crLf, true),
         [&](std::string_view text) { return utf16(text, true); }},
    };
    const fs::path path = m_dir / "Quellmir.ini";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        writeBytes(path, row.stored);
        IniFile file(path.string());
        RecordingTarget record;
        readSettings(file, record);
        EXPECT_FALSE(record.snapshot.copy);
        EXPECT_EQ(record.snapshot.left, 300);

        // A changed value makes sure that an entry is really rewritten in the file's own format.
        record.snapshot.left = 40;
        writeSettings(file, record.snapshot);
        // Copy and Left keep their places, and the missing entries follow them within the same
        // section, encoded like the rest of the file.
        EXPECT_EQ(readBytes(path),
                  row.encode("; mine\r\n[Main]\r\nCopy=0\r\nSaveWindow=1\r\nLarge=1\r\n"
                             "Icons=1\r\nEsc=1\r\n[Window]\r\nLeft=40\r\nText=12632256\r\n"
                             "BkGrnd=0\r\nState=0\r\nTop=5\r\nWidth=600\r\nHeight=400\r\n"));
    }
}

#ifndef _WIN32
// A settings file that is no regular file, or a link to one: reading gives the defaults at once,
// and writing is refused without replacing it. Run by root, a write that replaced a device node
// would make /dev/null a regular file; the node here is one of the test's own.
TEST_F(SettingsFileTest, SettingsFileThatIsNoRegularFile)
{
    const fs::path fifo = m_dir / "fifo";
    // Opening a FIFO for reading normally blocks until a writer comes. None does here, so a reader
    // that simply opened the path would hang the test.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path device = m_dir / "null";
    // Making a device node needs privileges, so failure is remembered rather than asserted, and
    // just the row that uses the node is passed over.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
    const fs::path folder = m_dir / "folder";
    fs::create_directory(folder);
    struct Row {
        const char* name;
        fs::path target;
        bool link;
    };
    const Row rows[] = {
        {"a FIFO", fifo, false},
        {"a link to a FIFO", fifo, true},
        {"a link to a device node", device, true},
        {"a link to a folder", folder, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.target == device && !haveDevice) {
            std::cout << "[ SKIPPED  ] " << row.name << ": only root may make a device node\n";
            continue;
        }
        const fs::path path = row.link ? m_dir / "Quellmir.ini" : row.target;
        if (row.link) {
            // Removes the link left by the previous row, not what it points to. In the first row
            // there is none, and remove then simply returns false.
            fs::remove(path);
            fs::create_symlink(row.target, path);
        }
        // status follows links, so this is the type of the target itself; taken again after the
        // write, it shows whether the target was replaced.
        const auto kind = fs::status(row.target).type();
        IniFile file(path.string());
        RecordingTarget record;
        readSettings(file, record);
        EXPECT_TRUE(record.snapshot.copy);
        EXPECT_EQ(record.snapshot.left, 5);
        EXPECT_EQ(errorOf([&] { writeSettings(file, record.snapshot); }),
                  "Unable to write to " + path.string());
        EXPECT_EQ(fs::status(row.target).type(), kind);
        // A write that renamed a new file over the path would leave the target alone but destroy
        // the link.
        EXPECT_EQ(fs::is_symlink(path), row.link);
    }
}

// The settings file, whatever is under its name: only a regular file is replaced (through a link
// too, its owner and mode kept); the rest is refused and left as it was.
TEST_F(SettingsFileTest, WritesOnlyRegularFiles)
{
    test::expectSafeWrites(m_dir / "targets", [](const fs::path& folder) {
        const fs::path path = folder / "Quellmir.ini";
        return test::WriterCase{path, "[Main]\r\nCopy=0\r\n",
                                [=] {
                                    IniFile file(path.string());
                                    writeSettings(file, SettingsSnapshot{});
                                },
                                "Unable to write to "};
    });
}

// A settings file the user may write in a folder they may not (the administrator's portable
// copy): there is no room for a temporary file beside it, so it is rewritten in place.
TEST_F(SettingsFileTest, WritableSettingsFileInReadOnlyFolder)
{
    const fs::path folder = m_dir / "settings";
    const fs::path path = folder / "Quellmir.ini";
    writeBytes(path, "; mine\n[Main]\nCopy=0\n[Window]\nLeft=300\nWidth=6000000\n");
    // Others get the right to pass through this folder but not to list it, which is enough to
    // reach the path below it.
    fs::permissions(m_dir, fs::perms::owner_all | fs::perms::others_exec);
    // Others may list and enter the folder but not create anything in it; the file itself, by
    // contrast, is opened to their writing.
    fs::permissions(folder, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(path, fs::perms::owner_all | fs::perms::others_read | fs::perms::others_write);
    // Kept for comparison at the end: rewriting in place must not alter the file's mode.
    const auto permissions = fs::status(path).permissions();
    RecordingTarget record;
    {
        const test::Unprivileged unprivileged;
        if (!test::Unprivileged::permissionsBind())
            GTEST_SKIP() << "running as root, and the user nobody is not available";
        IniFile file(path.string());
        readSettings(file, record);
        // Shorter and then longer than it was: both leave a whole file.
        for (const int width : {700, 123456789}) {
            record.snapshot.width = width;
            EXPECT_EQ(errorOf([&] { writeSettings(file, record.snapshot); }), "");
            // Reading back after each write would expose leftovers of longer contents or a cut-off
            // end. Left and Copy were not changed and must still be there.
            RecordingTarget again;
            readSettings(file, again);
            EXPECT_EQ(again.snapshot.width, width);
            EXPECT_EQ(again.snapshot.left, 300);
            EXPECT_FALSE(again.snapshot.copy);
        }
    }
    // The file came with bare line feeds, and the entries at its top must still end that way.
    EXPECT_TRUE(readBytes(path).starts_with("; mine\n[Main]\nCopy=0\n"));
    EXPECT_EQ(fs::status(path).permissions(), permissions);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

// Two copies of the program closing at the same moment (at logout), as two real processes: one
// saves its window, the other does not. Each writes while the other waits, so the file always
// holds every entry once, the geometry the first one saved among them; a copy that wrote over
// the other's file unread would drop it.
TEST_F(SettingsFileTest, TwoCopiesClosingTogether)
{
    const fs::path path = m_dir / "Quellmir.ini";
    // The first copy stores its geometry and the second does not, so the geometry on disk has one
    // possible source whichever process finishes last.
    const SettingsSnapshot copies[] = {
        {.saveWindow = true, .left = 11, .top = 12, .width = 613, .height = 414},
        {.saveWindow = false, .copy = false},
    };
    // Which process gets there first is up to the scheduler, so one round would show little; many
    // give both orders a chance.
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Half the rounds start with no file, half with one that lacks the geometry.
        if (round % 2 == 0)
            fs::remove(path);
        else
            writeBytes(path, "[Main]\r\nCopy=1\r\n");
        // Both wait until the pipe closes, which lets them go at the same moment.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        std::vector<pid_t> children;
        for (const SettingsSnapshot& copy : copies) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            // The child first closes its inherited write end of the pipe. As long as any process
            // holds one open, the read below cannot see the end of the pipe, and the child would
            // wait for itself.
            if (child == 0) {
                ::close(go[1]);
                char byte;
                const bool started = ::read(go[0], &byte, 1) == 0;
                // The child leaves through _exit, which skips destructors and exit handlers.
                // Otherwise it would run the fixture's cleanup and the rest of the test program a
                // second time.
                IniFile file(path.string());
                ::_exit(started && errorOf([&] { writeSettings(file, copy); }).empty() ? 0 : 1);
            }
            children.push_back(child);
        }
        ::close(go[0]);
        ::close(go[1]);
        // Both processes must have ended before the file is looked at. Exit status 1 covers a read
        // that did not end as expected as well as an error from writeSettings.
        for (const pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }

        const std::string after = readBytes(path);
        // All twelve are present in either order of writing: the second copy stores Main and the
        // colours, and the first adds the state and the geometry or has already done so.
        for (const char* key : {"SaveWindow=", "Large=", "Icons=", "Copy=", "Esc=", "Text=",
                                "BkGrnd=", "State=", "Left=", "Top=", "Width=", "Height="}) {
            // The leading line feed ties the match to the start of a line. It excludes no entry,
            // as a section header comes first in the file.
            const std::size_t at = after.find("\n"s + key);
            EXPECT_NE(at, std::string::npos) << key << " in\n" << after;
            // Searches on from just behind the first match, so a second copy of the entry is
            // found. If the entry is missing, at + 1 wraps to 0 and this check passes, leaving the
            // one above to report it.
            EXPECT_EQ(after.find("\n"s + key, at + 1), std::string::npos) << key;
        }
        RecordingTarget record;
        readSettings(IniFile(path.string()), record);
        // SaveWindow and Copy depend on which copy wrote last and are not checked; the geometry
        // must be the first copy's in either order.
        EXPECT_EQ(record.snapshot.left, 11);
        EXPECT_EQ(record.snapshot.height, 414);
    }
}
#endif

} // namespace
} // namespace quellmir
