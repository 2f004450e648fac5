#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The words of the story pages.
namespace story {

// The first page of the text introduction (lblIntro(0)).
const QString& IntroTitlePage();
// The introduction's six paragraphs (lblIntro(1) to (6)): three on its first page after the movie, three on its
// second.
const std::array<QString, 6>& IntroParagraphs();
// The text good ending's ten paragraphs (lblTheEnd(4) to (13)): seven on its first page, three on its second.
const std::array<QString, 10>& GoodEndingParagraphs();

// The ending the ship offers when every hidden record has been found; its text was never written.
inline constexpr int16_t kUnwrittenEndingNumber = 4;

// The text of a departure by ship for intEnding 0 to 4, its paragraphs separated by carriage returns as the
// label shows them; empty for any other value.
QString ShipEndingText(int16_t ending);

}  // namespace story
