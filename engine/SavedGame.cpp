/*
 * Builds one ordered table of every value of a saved game, each entry holding a getter and a
 * setter bound by reference to the live game state, and uses that one table to write, read and
 * apply saves. SavedGameText walks it to print the description line and then one line per value.
 * ReadSavedGame walks it to read a value per field into a record, checking saved indexes when
 * asked, and ApplySavedGame then pushes the whole record back through the setters. StoreSavedGame
 * writes the bytes and then runs the library's pass over the written file. OpenRepairedSave hands
 * back a reader over the library's repaired bytes, or falls back to the file itself.
 */
#include "engine/SavedGame.h"

#include "engine/ModCamera.h"
#include "engine/ModCharlie.h"
#include "engine/ModGlobal.h"
#include "engine/ModHeater.h"
#include "engine/ModText.h"
#include "engine/ModWormhole.h"
#include "platform/GamePaths.h"
#include "platform/MessageBoxes.h"
#include "platform/Tvx.h"
#include "platform/VbArray.h"
#include "platform/VbError.h"

#include <QFileInfo>

#include <limits>
#include <utility>

namespace engine {

namespace {

using Range = std::pair<int32_t, int32_t>;

// Formats an element's field name as array(index): "intAreaTemp" and 3 give "intAreaTemp(3)". The
// writer and reader below match lines by their position in the list, not by this name.
QString Element(const char* array, int32_t index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

// Builds the list in file order; each entry reads and writes its variable where it lives at the time of use.
class FieldList {
public:
    // The lambdas hold a reference to `variable`, so the variable must outlive every use of the
    // entry. The setter's std::get<bool> throws if the value holds another alternative;
    // ReadSavedGame builds each value from the field's own form, so the two agree.
    void Flag(QString name, bool& variable)
    {
        Add(std::move(name), SavedForm::Flag, [&variable] { return SavedValue(variable); },
            [&variable](const SavedValue& value) { variable = std::get<bool>(value); });
    }

    // Only integer fields carry an index range; ReadSavedGame checks it when asked to, and the
    // writer ignores it.
    void Integer(QString name, int16_t& variable, std::optional<Range> indexRange = std::nullopt)
    {
        Add(std::move(name), SavedForm::Integer, [&variable] { return SavedValue(variable); },
            [&variable](const SavedValue& value) { variable = std::get<int16_t>(value); }, indexRange);
    }

    // A 32-bit field; its setter expects the int32_t alternative, which ReadLong supplies.
    void Long(QString name, int32_t& variable)
    {
        Add(std::move(name), SavedForm::Long, [&variable] { return SavedValue(variable); },
            [&variable](const SavedValue& value) { variable = std::get<int32_t>(value); });
    }

    // Text fields are written through OneLine, so a value read back may lack control characters it
    // held in memory.
    void String(QString name, QString& variable)
    {
        Add(std::move(name), SavedForm::String, [&variable] { return SavedValue(variable); },
            [&variable](const SavedValue& value) { variable = std::get<QString>(value); });
    }

    // Every element of an array, in ascending index.
    void Flags(const char* name, vb::VbArray<bool>& array)
    {
        // The bounds are read once, when the list is built, and each element is bound by
        // reference: an array declared 1 to 4 yields the four lines name(1) to name(4), and one
        // whose LBound exceeds its UBound yields none.
        for (int32_t index = array.LBound(); index <= array.UBound(); ++index)
            Flag(Element(name, index), array(index));
    }
    // Same walk as Flags, for 16-bit elements; these entries carry no index range.
    void Integers(const char* name, vb::VbArray<int16_t>& array)
    {
        for (int32_t index = array.LBound(); index <= array.UBound(); ++index)
            Integer(Element(name, index), array(index));
    }
    // Same walk as Flags, for 32-bit elements.
    void Longs(const char* name, vb::VbArray<int32_t>& array)
    {
        for (int32_t index = array.LBound(); index <= array.UBound(); ++index)
            Long(Element(name, index), array(index));
    }
    // Same walk as Flags, for text elements.
    void Strings(const char* name, vb::VbArray<QString>& array)
    {
        for (int32_t index = array.LBound(); index <= array.UBound(); ++index)
            String(Element(name, index), array(index));
    }

    // The order of the calls to Add is the order of the lines in the file.
    void Add(QString name, SavedForm form, std::function<SavedValue()> get,
             std::function<void(const SavedValue&)> set, std::optional<Range> indexRange = std::nullopt)
    {
        fields_.push_back({std::move(name), form, std::move(get), std::move(set), indexRange});
    }

    // Moves the entries out and leaves fields_ moved-from, so it is called once, after the last
    // entry is added.
    std::vector<SavedField> Take() { return std::move(fields_); }

private:
    std::vector<SavedField> fields_;
};

// A text value on one line: no line break or other control character may reach the file.
QString OneLine(const QString& text)
{
    // The result is never longer than the input, so reserving the input's size covers it.
    QString line;
    line.reserve(text.size());
    for (const QChar c : text) {
        // Drops every code below 0x20 (tab, carriage return, line feed) and DEL; every other
        // character, non-ASCII included, is kept. For example, "a\r\nb" becomes "ab".
        if (c.unicode() >= 0x20 && c.unicode() != 0x7F)
            line += c;
    }
    return line;
}

}  // namespace

// Rebuilt on every call; every call lists the same variables in the same order, so the lists used
// for writing, reading, applying and counting line up.
std::vector<SavedField> SavedGameFields()
{
    ModGlobal& g = modGlobal;
    FieldList list;

    // The text panels' state comes first; moving any entry changes the line each later value is
    // read from in existing saves.
    list.Flag(QStringLiteral("blnFoundZavazFile"), modText.blnFoundZavazFile);
    list.Flag(QStringLiteral("blnFoundDezadiFile"), modText.blnFoundDezadiFile);
    list.Flag(QStringLiteral("blnFoundDiraduNote"), modText.blnFoundDiraduNote);
    list.Flag(QStringLiteral("blnFoundWormholeUpdate"), modText.blnFoundWormholeUpdate);
    list.Flag(QStringLiteral("blnFoundWormholeFailure"), modText.blnFoundWormholeFailure);
    list.Flag(QStringLiteral("blnFoundBaseEvacuation"), modText.blnFoundBaseEvacuation);
    list.Integer(QStringLiteral("intPanelItem"), modText.intPanelItem);
    list.Integer(QStringLiteral("intPanelStep"), modText.intPanelStep);
    list.Flag(QStringLiteral("blnPanelBooted"), modText.blnPanelBooted);
    list.Integer(QStringLiteral("intFileLocation"), modText.intFileLocation);
    list.Integer(QStringLiteral("intFileItem"), modText.intFileItem);

    // The node indexes the ahead table, the picture folders and the compass.
    list.Integer(QStringLiteral("intWorld"), g.intWorld, Range{1, 12});
    // When checked, a saved position outside 1 to 16 or a facing outside 1 to 8 is refused before
    // anything is applied.
    list.Integer(QStringLiteral("intPosition"), g.intPosition, Range{1, 16});
    list.Integer(QStringLiteral("intFacing"), g.intFacing, Range{1, 8});
    list.Integer(QStringLiteral("intElevatorPanel"), g.intElevatorPanel);
    list.Integer(QStringLiteral("intElevatorTrip"), g.intElevatorTrip);
    list.Flag(QStringLiteral("blnEmergencyLights"), g.blnEmergencyLights);
    list.Flag(QStringLiteral("blnPowerPlantOn"), g.blnPowerPlantOn);
    list.Integer(QStringLiteral("intWaterState"), g.intWaterState);
    list.Flag(QStringLiteral("blnTransporterOn"), g.blnTransporterOn);
    list.Flag(QStringLiteral("blnDoorMelted"), g.blnDoorMelted);
    list.Flag(QStringLiteral("blnHoloDoorVisible"), g.blnHoloDoorVisible);
    list.Flag(QStringLiteral("blnBadMeltdown"), g.blnBadMeltdown);
    list.Flag(QStringLiteral("blnTransportDoorOpen"), g.blnTransportDoorOpen);
    list.Flag(QStringLiteral("blnDisplayMoves"), g.blnDisplayMoves);
    // Expands to one line per element, in ascending index.
    list.Flags("blnStartupChecks", g.blnStartupChecks);
    list.Integers("intEmergencySettings", g.intEmergencySettings);
    list.Integer(QStringLiteral("intReactionSchema"), g.intReactionSchema);
    list.Flag(QStringLiteral("blnSpatialRupture"), g.blnSpatialRupture);
    list.Flag(QStringLiteral("blnConfinementOn"), g.blnConfinementOn);
    list.Integers("intConfineFrequency", g.intConfineFrequency);
    list.Flag(QStringLiteral("blnScalarProduction"), g.blnScalarProduction);
    list.Integer(QStringLiteral("intScalarLevel"), g.intScalarLevel);
    list.Flag(QStringLiteral("blnStabilize"), g.blnStabilize);
    list.Flag(QStringLiteral("blnGridUpload"), g.blnGridUpload);
    list.Flag(QStringLiteral("blnGridDynamic"), g.blnGridDynamic);
    list.String(QStringLiteral("strReactorStatus"), g.strReactorStatus);
    list.Integer(QStringLiteral("intReactorStep"), g.intReactorStep);
    list.Integer(QStringLiteral("intPowerState"), g.intPowerState);
    list.Flag(QStringLiteral("blnSafetyOverrideDisabled"), g.blnSafetyOverrideDisabled);
    list.Flag(QStringLiteral("blnPlantMeltdown"), g.blnPlantMeltdown);
    list.Integer(QStringLiteral("intPlantMenuMode"), g.intPlantMenuMode);
    list.Integer(QStringLiteral("intPlantMenu"), g.intPlantMenu);
    list.Integer(QStringLiteral("intTurnPending"), g.intTurnPending);

    // The modules follow one another in a fixed order; within each, entries keep their listed
    // order.
    ModCharlie& charlie = modCharlie;
    list.Integer(QStringLiteral("intCharlieComment"), charlie.intCharlieComment);
    list.Flag(QStringLiteral("blnCharlieAdminLocked"), charlie.blnCharlieAdminLocked);
    list.Flag(QStringLiteral("blnDoorLocked"), charlie.blnDoorLocked);
    list.Integer(QStringLiteral("intAvailablePower"), charlie.intAvailablePower);
    list.Integer(QStringLiteral("intCharlieSetting8000"), charlie.intCharlieSetting8000);
    list.Integer(QStringLiteral("intCharlieSetting100"), charlie.intCharlieSetting100);
    list.Flag(QStringLiteral("blnOverpower"), charlie.blnOverpower);
    list.Integer(QStringLiteral("intCharlieSetting20"), charlie.intCharlieSetting20);
    list.Integer(QStringLiteral("intDoorUnlockStep"), charlie.intDoorUnlockStep);
    list.Flag(QStringLiteral("blnDoorOverride"), charlie.blnDoorOverride);
    list.Flags("blnAreaOnGrid", charlie.blnAreaOnGrid);
    list.Flags("blnAreaFlag", charlie.blnAreaFlag);
    list.Integers("intAreaTemp", charlie.intAreaTemp);
    list.Integers("intAreaPower", charlie.intAreaPower);
    list.Strings("strAreaName", charlie.strAreaName);
    list.Integers("intAreaActivePower", charlie.intAreaActivePower);

    ModHeater& heater = modHeater;
    list.Integer(QStringLiteral("intHeaterPowerLevel"), heater.intHeaterPowerLevel);
    list.Integer(QStringLiteral("intPowerFrequency"), heater.intPowerFrequency);
    list.Integer(QStringLiteral("intPowerPort"), heater.intPowerPort);
    list.Integer(QStringLiteral("intPowerDrainLevel"), heater.intPowerDrainLevel);
    list.Integer(QStringLiteral("intSurgePeak"), heater.intSurgePeak);
    list.Integer(QStringLiteral("intAcceptableVariance"), heater.intAcceptableVariance);
    list.Strings("strCoolPipe", heater.strCoolPipe);
    list.Strings("strAirPipe", heater.strAirPipe);
    list.Flag(QStringLiteral("blnDrainSelected"), heater.blnDrainSelected);
    list.Flag(QStringLiteral("blnSurgeSelected"), heater.blnSurgeSelected);
    list.Flag(QStringLiteral("blnVarianceSelected"), heater.blnVarianceSelected);
    list.Integer(QStringLiteral("intPipeIndex"), heater.intPipeIndex);
    list.Integer(QStringLiteral("intPipeCode"), heater.intPipeCode);

    ModWormhole& wormhole = modWormhole;
    // Each code block of the array gets its own 32-bit line.
    list.Longs("lngSecureBlock", wormhole.lngSecureBlock);
    list.Flag(QStringLiteral("blnBootPanelLoaded"), wormhole.blnBootPanelLoaded);
    list.Flag(QStringLiteral("blnWormholeFlag"), wormhole.blnWormholeFlag);
    list.Flag(QStringLiteral("blnSecurityLocked"), wormhole.blnSecurityLocked);
    // The colour-entry cursor addresses one of the nine code blocks.
    list.Integer(QStringLiteral("intSecureCursor"), wormhole.intSecureCursor, Range{0, 8});
    list.Integer(QStringLiteral("intWormBootStep"), wormhole.intWormBootStep);
    list.Flag(QStringLiteral("blnWormholeLock"), wormhole.blnWormholeLock);

    ModCamera& camera = modCamera;
    // The lowest int16_t value, -32768, makes the range below bound only the top: any negative
    // value passes, and 10 or more is refused.
    constexpr int32_t kLowestInteger = std::numeric_limits<int16_t>::min();
    // A grid entry, or below 0 for none.
    list.Integer(QStringLiteral("intSelectedPowerItem"), camera.intSelectedPowerItem, Range{kLowestInteger, 9});
    list.Longs("lngCommSecureBlock", camera.lngCommSecureBlock);
    list.Long(QStringLiteral("lngTargetTicks"), camera.lngTargetTicks);
    list.Integer(QStringLiteral("intShiftMode"), camera.intShiftMode);
    list.Integer(QStringLiteral("intCameraTicks"), camera.intCameraTicks);
    list.Integer(QStringLiteral("intCameraIndex"), camera.intCameraIndex);
    // A device of the list, and the next free grid entry.
    list.Integer(QStringLiteral("intGridDevice"), camera.intGridDevice, Range{0, 8});
    // The count may reach 9, one past the highest device index, since it names the next free
    // entry.
    list.Integer(QStringLiteral("intGridDeviceCount"), camera.intGridDeviceCount, Range{0, 9});
    list.Strings("strGridDevice", camera.strGridDevice);
    list.Flag(QStringLiteral("blnGridMode"), camera.blnGridMode);
    list.Flag(QStringLiteral("blnPlanetFound"), camera.blnPlanetFound);
    list.Flag(QStringLiteral("blnCoordEntered"), camera.blnCoordEntered);
    list.Integer(QStringLiteral("intCommBootStep"), camera.intCommBootStep);
    list.Integer(QStringLiteral("intQuadrant"), camera.intQuadrant);
    list.Flags("blnPowerItemShown", camera.blnPowerItemShown);
    list.Flags("blnDeviceOnGrid", camera.blnDeviceOnGrid);

    // The grid entries of the communications centre as its window shows them: every caption, then every
    // visibility.
    for (int32_t index = 0; index < ModCamera::kPowerItemCount; ++index)
        list.String(Element("lblPowerItem", index) + QStringLiteral(".Caption"), camera.strPowerItemCaption(index));
    // Kept as a second loop: merging the two would interleave captions and visibilities and shift
    // every later line of existing saves.
    for (int32_t index = 0; index < ModCamera::kPowerItemCount; ++index)
        list.Flag(Element("lblPowerItem", index) + QStringLiteral(".Visible"), camera.blnPowerItemVisible(index));

    // Placed after the camera block; its place is fixed by file order, not by the module it
    // belongs to.
    list.Integer(QStringLiteral("intDifficulty"), g.intDifficulty);

    // One flag per replayable movie.
    for (int32_t index = 0; index < ModGlobal::kAnimationCount; ++index)
        list.Flag(Element("blnAnimationSeen", index), g.blnAnimationSeen(index));

    // The list is complete only here; every entry now refers to a variable of the running game.
    return list.Take();
}

int SavedGameLineCount()
{
    // One line for the description plus one per field; it builds the whole list just to count it.
    return 1 + static_cast<int>(SavedGameFields().size());
}

QByteArray SavedGameText(const QString& descriptionLine)
{
    vb::TextFileWriter file;
    file.PrintLine(OneLine(descriptionLine));
    for (const SavedField& field : SavedGameFields()) {
        // The getter builds the variant from the field's own type, so the std::get in each case
        // below matches the form.
        const SavedValue value = field.get();
        switch (field.form) {
        case SavedForm::Flag: file.PrintFlag(std::get<bool>(value)); break;
        case SavedForm::Integer: file.PrintNumber(std::get<int16_t>(value)); break;
        case SavedForm::Long: file.PrintNumber(std::get<int32_t>(value)); break;
        // Text passes through OneLine so a value with a line break cannot split into two lines and
        // shift every later one.
        case SavedForm::String: file.PrintLine(OneLine(std::get<QString>(value))); break;
        }
    }
    // Nothing is written to disk here; the caller gets the bytes.
    return file.Bytes();
}

void StoreSavedGame(const QString& file, const QByteArray& text)
{
    // The game path is turned into a native path before it is inspected.
    const QString nativePath = vb::ResolveGamePath(file);
    const QFileInfo target(nativePath);
    // A symbolic link, or anything already there that is not a regular file, raises before a byte
    // is written.
    if (target.isSymLink() || (target.exists() && !target.isFile()))
        vb::Raise(vb::kPathFileAccessError);
    // The write raises on its own failure, so the library call below runs only after a complete
    // write.
    vb::ReplaceFile(nativePath, text);
    // The library works on the file as written; a nonzero result only shows a message, and the
    // written file stays in place.
    if (tvx::blnCorruptSGame(tvx::LibraryPath(file).constData()) != 0)
        vb::MsgBox(QStringLiteral("There has been an error writing your saved game.") + SavedGameAdvice());
}

SavedGameRecord ReadSavedGame(vb::TextFileReader& file, IndexCheck check)
{
    // The description line is read and discarded; its content never reaches the record.
    file.LineInput();  // the description line
    SavedGameRecord record;
    for (const SavedField& field : SavedGameFields()) {
        switch (field.form) {
        case SavedForm::Flag: record.emplace_back(file.ReadFlag()); break;
        case SavedForm::Integer: {
            // Example: intFacing read as 9 with range 1 to 8 raises subscript-out-of-range when
            // Checked, but is kept as 9 when Unchecked. Since the record is only filled here, a
            // raise leaves the game state untouched.
            const int16_t value = file.ReadInteger();
            if (check == IndexCheck::Checked && field.indexRange && (value < field.indexRange->first || value > field.indexRange->second))
                vb::Raise(vb::kSubscriptOutOfRange);
            record.emplace_back(value);
            break;
        }
        // The reading's own errors, such as a short file or a line that is not a number, propagate
        // from these calls.
        case SavedForm::Long: record.emplace_back(file.ReadLong()); break;
        case SavedForm::String: record.emplace_back(file.LineInput()); break;
        }
    }
    // Values are in field order, one per field, ready for ApplySavedGame.
    return record;
}

void ApplySavedGame(const SavedGameRecord& record)
{
    // A fresh list is built to get the setters; its order matches the one the record was read
    // with.
    const std::vector<SavedField> fields = SavedGameFields();
    // A record of the wrong length raises before any setter runs, so the state is never
    // half-applied.
    if (record.size() != fields.size())
        vb::Raise(vb::kInternalError);
    // Each value goes to the field of the same position; the variant's type matches because the
    // record was read by the same forms.
    for (size_t line = 0; line < fields.size(); ++line)
        fields[line].set(record[line]);
    // The file has no line for the vending machines' power: it follows from their device being on the grid,
    // not from the game played before the load.
    modGlobal.blnVendingPowered = modCamera.blnDeviceOnGrid(7);
}

QString SavedGameAdvice()
{
    // Starts with a space so it can be appended straight after a message's last sentence, and ends
    // with a full stop.
    return QStringLiteral(" If this problem persists, please reinstall Tessarine or contact technical support at ") +
           QString::fromLatin1(vb::kSupportAddress) + QLatin1Char('.');
}

namespace {

// The repaired text when the maker's library gave it, else the file as it lies, after `repairFailed`. A file far
// larger than any saved game is read as empty, never whole: it holds nothing of a game.
vb::TextFileReader RepairedOrAsItLies(tvx::Result repair, QByteArray& plain, const QString& file,
                                      const std::function<void()>& repairFailed)
{
    // On success the repaired bytes are moved into the reader, leaving `plain` empty.
    if (repair == tvx::kOk)
        return vb::TextFileReader::FromBytes(std::move(plain));
    // The callback runs on every failure, before the fallback reader is made.
    repairFailed();
    // Too large: an empty reader, so the first read hits the end of the file rather than loading
    // the whole file.
    if (repair == tvx::kTooLarge)
        return vb::TextFileReader::FromBytes(QByteArray());
    // Any other failure: the file is opened from its resolved path, and that open raises if it
    // cannot be read.
    return vb::TextFileReader(vb::ResolveGamePath(file));
}

}  // namespace

vb::TextFileReader OpenRepairedSave(const QString& file, const std::function<void()>& repairFailed)
{
    QByteArray plain;
    // The library fills `plain` with the repaired text; the file on disk is left as it is.
    const tvx::Result repair = tvx::ReadSGame(tvx::LibraryPath(file).constData(), plain);
    return RepairedOrAsItLies(repair, plain, file, repairFailed);
}

vb::TextFileReader OpenRepairedSave(const tvx::SaveFolder& folder, const QString& name, const QString& file,
                                    const std::function<void()>& repairFailed)
{
    QByteArray plain;
    // The folder reads the save by its name within the folder; `file` is used only if the fallback
    // opens the file.
    const tvx::Result repair = folder.Read(name, plain);
    return RepairedOrAsItLies(repair, plain, file, repairFailed);
}

}  // namespace engine
