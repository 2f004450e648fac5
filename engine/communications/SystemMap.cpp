/*
 * Builds the System Map text from a fixed register of fourteen places and the game's random
 * numbers. BuildSystemMap reseeds, fills the register, then alternates randomly drawn places with
 * runs of noise from AddGarbage, breaking lines by the running character count of the whole text.
 * Every count, list index and character code comes from NearestDraw.
 */
#include "engine/communications/SystemMap.h"

#include "platform/CheckedInt.h"
#include "platform/ErrorModes.h"
#include "platform/Random.h"
#include "platform/TextFiles.h"
#include "platform/VbError.h"

namespace comm {

namespace {

constexpr int16_t kLineLength = 55;
constexpr int16_t kGarbageMaximum = 50;
const QString kLineBreak = QStringLiteral("\r\n");

// nearest(R x scale + offset), worked out in single precision as the game's random numbers are.
int16_t NearestDraw(float scale, float offset = 0.0f)
{
    // Rnd is below 1, so a scale of 13 yields 0 to 13 once rounded, which stays inside the
    // register's bounds.
    return vb::CInt(static_cast<double>(vb::Rnd() * scale + offset));
}

}  // namespace

void FillPlaceList(vb::VbArray<QString>& places, int16_t /*number*/)
{
    static const char* const kPlaces[] = {
        "Second Floor Lounge: 6020-9050",
        "Holograph Door: 1020-1030",
        "Backup EMSA Unit: 1010-4010",
        "Energy Storage: 1030-3020",
        "Tachyon Receiver: 1020-4040",
        "Atmos Control: 1040-2010",
        "Vector Particle Generator: 3010-1020",
        "Nano Repair Lab: 1010-4030",
        "Lower Dormitories: 1020-1010",
        "Backup Ventilation System: 2050-3030",
        "Cafeteria Door: 1090-5040",
        "Health Services: 3020-2020",
        "Upper Gama Particle Lab: 4010-3050",
        "Alpha Particle Lab: 2020-3010",
    };
    for (int index = 0; index <= 13; ++index)
        places(index) = QLatin1String(kPlaces[index]);
}

void AddGarbage(QString& text, int16_t maximumCount, int16_t lineLength)
{
    vb::Trap(QStringLiteral("frmCommunications.AddGarbage"), [&] {
        const int16_t count = NearestDraw(maximumCount);
        for (int16_t drawn = 0; drawn < count; ++drawn) {
            // round(R x 250 + 5) lies between 5 and 255, so the uchar cast keeps the value.
            text += vb::Windows1252Char(static_cast<uchar>(NearestDraw(250.0f, 5.0f)));
            if (lineLength == 0)
                throw vb::VbError(11, QStringLiteral("Division by zero"));
            // Example: once the text reaches 55 characters it gets CR LF and a space and grows to
            // 58, so the next break comes at 110 characters overall, not 55 characters into the
            // new line.
            if (text.size() % lineLength == 0 && !text.isEmpty()) {
                text += kLineBreak;
                if (text.size() > 4)
                    text += QLatin1Char(' ');
            }
        }
        text += QLatin1Char(' ');
    });
}

QString BuildSystemMap()
{
    vb::Randomize();
    vb::VbArray<QString> places(0, 13);
    FillPlaceList(places, 13);
    QString text;
    AddGarbage(text, kGarbageMaximum, kLineLength);
    const int16_t last = NearestDraw(13.0f);
    for (int16_t listed = 0; listed <= last; ++listed) {
        // Each place is drawn on its own, so places may repeat. Example: 40 characters past the
        // last multiple of 55 and a 20-character place give 60, which is at least 55, so the place
        // starts a new line.
        const QString& place = places(NearestDraw(13.0f));
        // Looking ahead: a place that would cross the next multiple of the line length starts a new line.
        if (place.size() + text.size() % kLineLength >= kLineLength)
            text += kLineBreak;
        text += place + QLatin1Char(' ');
        AddGarbage(text, kGarbageMaximum, kLineLength);
    }
    return text;
}

}  // namespace comm
