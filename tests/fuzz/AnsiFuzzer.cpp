// SPDX-FileCopyrightText: 2026-2027 The Quellmir developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Interprets fuzzed bytes as ANSI art and checks the stated bounds: the width within 1 to
// AnsiScreen::kMaxWidth, the rows within AnsiScreen::maxRows of the input's size, and no byte of an
// escape sequence in any cell.
//
// Layout of an input: a first byte picks raw or built art and the SAUCE width and iCE flag. Raw
// art is the rest as it is: no cell may then hold an ESC. Built art is made of pieces, each text
// (bytes of 0x80 and above), a control (CR, LF, TAB, BS) or an escape sequence of ASCII bytes
// (complete, or cut short, or broken by a text byte): every cell must then hold a blank or a byte
// of the text, so a byte below 0x80 in a cell is a sequence's.

#include "FuzzCheck.h"
#include "text/AnsiInterpreter.h"
#include "text/AnsiRecognition.h"

#include <cstdint>
#include <fuzzer/FuzzedDataProvider.h>
#include <string>

namespace {

using quellmir::AnsiScreen;

std::string buildArt(FuzzedDataProvider& data)
{
    static constexpr char kParameterBytes[] = "0123456789;:?=<>";
    std::string art;
    while (data.remaining_bytes() > 0) {
        switch (data.ConsumeIntegralInRange(0, 4)) {
        case 0:
        case 1:
            for (std::size_t n = data.ConsumeIntegralInRange(1, 100); n > 0; --n)
                art += static_cast<char>(data.ConsumeIntegral<std::uint8_t>() | 0x80);
            break;
        case 2:
            art += "\r\n\t\b"[data.ConsumeIntegralInRange(0, 3)];
            break;
        case 3: {
            art += "\x1b[";
            for (std::size_t n = data.ConsumeIntegralInRange(0, 12); n > 0; --n)
                art += kParameterBytes[data.ConsumeIntegralInRange<std::size_t>(
                    0, sizeof kParameterBytes - 2)];
            if (data.ConsumeIntegralInRange(0, 7) == 0)
                art += static_cast<char>(data.ConsumeIntegralInRange(0x20, 0x2F));
            // Mostly a final byte, now and then none (cut short by the next piece or the end).
            if (data.ConsumeIntegralInRange(0, 7) != 0)
                art += static_cast<char>(data.ConsumeIntegralInRange(0x40, 0x7E));
            break;
        }
        case 4:
            art += '\x1b';
            if (data.ConsumeBool())
                art += static_cast<char>(data.ConsumeIntegralInRange(0x20, 0x7E));
            break;
        }
    }
    return art;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size)
{
    FuzzedDataProvider data(bytes, size);
    const auto mode = data.ConsumeIntegral<std::uint8_t>();
    const bool built = mode & 1;
    const bool ice = mode & 2;
    // Mostly 80 columns; now and then any SAUCE width, the absurd ones included.
    const std::size_t width = mode & 4 ? data.ConsumeIntegral<std::uint16_t>() : 80;
    const std::string art = built ? buildArt(data) : data.ConsumeRemainingBytesAsString();

    (void)quellmir::isAnsiArt(art, quellmir::readSauce(art));
    if (!built)
        (void)quellmir::interpretAnsiFile(art);

    const AnsiScreen screen = quellmir::interpretAnsi(art, {width, ice});
    FUZZ_CHECK(screen.width() >= 1 && screen.width() <= AnsiScreen::kMaxWidth);
    FUZZ_CHECK(screen.width() ==
               std::min<std::size_t>(std::max<std::size_t>(width, 1), AnsiScreen::kMaxWidth));
    FUZZ_CHECK(screen.rows() <= AnsiScreen::maxRows(art.size(), screen.width()));
    FUZZ_CHECK(screen.rows() <= art.size() + AnsiScreen::kScreenRows);
    FUZZ_CHECK(screen.rows() * screen.width() <= AnsiScreen::kMaxCells);
    for (std::size_t row = 0; row < screen.rows(); ++row) {
        for (std::size_t column = 0; column < screen.width(); ++column) {
            const std::uint8_t byte = screen.byte(row, column);
            FUZZ_CHECK(byte != 0x1B);
            FUZZ_CHECK(!built || byte == ' ' || byte >= 0x80);
        }
        FUZZ_CHECK(screen.rowText(row).size() <= screen.width());
    }
    return 0;
}
