// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "shell/FontMenu.h"

#include "base/FileNames.h"
#include "shell/Application.h"
#include "view/RasterFonts.h"
#include "view/TextView.h"

#include <QAction>
#include <QActionGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>

namespace quellmir {

namespace {

struct FontItem {
    RasterFont font;
    const char* label;
};

constexpr FontItem kFontItems[] = {
    {RasterFont::Vga8x16, QT_TRANSLATE_NOOP("quellmir::FontMenu", "IBM &VGA 8x16")},
    {RasterFont::Vga9x16, QT_TRANSLATE_NOOP("quellmir::FontMenu", "IBM VGA &9x16 (9 Dots)")},
    {RasterFont::Ega8x14, QT_TRANSLATE_NOOP("quellmir::FontMenu", "IBM &EGA 8x14")},
    {RasterFont::Vga8x8, QT_TRANSLATE_NOOP("quellmir::FontMenu", "IBM VGA 80x&50 (8x8)")},
    {RasterFont::Mda9x14, QT_TRANSLATE_NOOP("quellmir::FontMenu", "IBM &MDA 9x14")},
    {RasterFont::ConsoleData, QT_TRANSLATE_NOOP("quellmir::FontMenu", "&console-data VGA")},
};

} // namespace

void FontMenu::addTo(QMenu& menu, TextView& view)
{
    QMenu* fonts = menu.addMenu(tr("Fon&t"));
    auto* group = new QActionGroup(fonts);
    const RasterFont inUse = view.glyphStyle().font;
    QPointer<TextView> target(&view);
    const auto add = [&](const QString& label, RasterFont font, bool enabled) {
        QAction* action = fonts->addAction(label);
        action->setCheckable(true);
        action->setChecked(font == inUse);
        action->setEnabled(enabled);
        action->setActionGroup(group);
        return action;
    };
    for (const FontItem& item : kFontItems) {
        // A font that is not installed is shown, but cannot be chosen.
        const RasterFonts::Loaded loaded = RasterFonts::load(item.font);
        const bool found = loaded.glyphs && loaded.font == item.font;
        QAction* action = add(tr(item.label), item.font, found);
        QObject::connect(action, &QAction::triggered, &view, [target, font = item.font] {
            if (target)
                target->setChosenFont(font);
        });
    }
    const std::string& file = view.chosenFontFile();
    if (!file.empty()) {
        // The user's own file, by its name; the whole name in the tooltip.
        const QString name = fileNames::fromNative(file);
        QAction* action = add(fileNames::displayed(QFileInfo(name).fileName())
                                  .replace(QLatin1Char('&'), QStringLiteral("&&")),
                              RasterFont::UserFile, true);
        action->setToolTip(fileNames::displayed(name));
        QObject::connect(action, &QAction::triggered, &view, [target, file] {
            if (target)
                target->setChosenFont(RasterFont::UserFile, file);
        });
    }
    fonts->addAction(tr("Font &File..."), &view, [target] {
        if (target)
            chooseFontFile(*target);
    });
    fonts->addSeparator();
    QAction* dos = fonts->addAction(tr("&DOS Aspect Ratio"));
    dos->setCheckable(true);
    dos->setChecked(view.glyphStyle().aspect == Aspect::Dos);
    QObject::connect(dos, &QAction::toggled, &view, [target](bool on) {
        if (target)
            target->setChosenAspect(on ? Aspect::Dos : Aspect::Square);
    });
}

void FontMenu::useFontFile(TextView& view, const std::string& file)
{
    RasterFonts::readFile(file);
    view.setChosenFont(RasterFont::UserFile, file);
}

void FontMenu::chooseFontFile(TextView& view)
{
    const std::string& current = view.chosenFontFile();
    const QString name = QFileDialog::getOpenFileName(
        &view, tr("Font File"),
        current.empty() ? QString() : QFileInfo(fileNames::fromNative(current)).path(),
        tr("Bitmap fonts (*.psf *.psfu *.psf.gz *.psfu.gz *.ttf);;All files (*)"));
    if (name.isEmpty())
        return;
    try {
        useFontFile(view, fileNames::toNative(name));
    } catch (...) {
        Application::reportCurrentException();
    }
}

} // namespace quellmir
