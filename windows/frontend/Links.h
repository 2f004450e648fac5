#pragma once

#include <QString>

#include <cstdint>

// The web addresses the front-end screens show as links. A link label shows a short caption; a click opens the
// full address held here for that label, never what the label happens to show.
namespace frontend {

// What link label `index` of `form` shows ("www.tessarine.example"); empty when it is no link.
QString LinkCaption(const QString& form, int16_t index);

// The full address that label opens ("https://www.tessarine.example/"); empty when it is no link.
QString LinkAddress(const QString& form, int16_t index);

// Hands the label's address to the desktop. A label that is no link opens nothing; when the desktop cannot open
// the address, one message says so and shows the address.
void OpenLink(const QString& form, int16_t index);

}  // namespace frontend
