#pragma once

#include <QRect>
#include <QString>

#include <cstdint>

// The vending machines at the heater: four sets of quotes, chosen with the machine's buttons, one quote
// dispensed at random at a time.
namespace artilect {

// The view's picture after the program folder, and where its hot spots stand over it (pixels).
inline constexpr const char* kVendingPicture = "camera\\vending.CRJ";
inline constexpr QRect kVendingLeftButton{144, 384, 57, 53};
inline constexpr QRect kVendingRightButton{816, 384, 61, 53};
inline constexpr QRect kVendingFieldDoor{704, 568, 29, 61};
inline constexpr QRect kVendingMiddleButton{468, 272, 81, 85};
inline constexpr QRect kVendingTurnLeft{0, 92, 101, 585};
inline constexpr QRect kVendingTurnRight{920, 92, 101, 585};

// The buttons that choose the quote set.
enum class VendingButton { Left, Right, FieldDoor };

// The set selected after `button` is pressed with `quoteSet` selected (0 before any button): the left button
// selects set 1, the right one set 2, and the field door turns set 1 into 3 and set 2 into 4, leaving any other
// set as it is.
int16_t QuoteSetAfter(int16_t quoteSet, VendingButton button);

// How many quotes a set holds; 0 for a value that is no set.
int16_t QuoteCount(int16_t quoteSet);

// The quote a draw `r` (0 <= r < 1) picks from the set: 1 to the set's count, all equally likely.
int16_t QuoteNumber(int16_t quoteSet, float r);

// Quote `number` (1 to the count) of the set.
QString Quote(int16_t quoteSet, int16_t number);

}  // namespace artilect
