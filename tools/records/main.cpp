// tessarine-records: every record of the base's data panels in every variant it has, as plain UTF-8 text.
// Each record is headed by its panel, item, title, links and filing; each distinct body follows under the
// difficulties and plant states in which the panel shows it.
#include "engine/records/Catalogue.h"

#include <QString>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace {

struct StateCase {
    const char* name;  // empty for a record whose body does not depend on the plant
    bool emergencyLights;
    bool powerPlantOn;
};

std::vector<StateCase> StateCases(records::StateRule rule)
{
    switch (rule) {
    case records::StateRule::PlantStatus:
        return {{"emergency lights on", true, false},
                {"plant running", false, true},
                {"plant stopped, lights off", false, false}};
    case records::StateRule::ArtilectStatus:
        return {{"plant stopped", false, false}, {"plant running", false, true}};
    case records::StateRule::None:
        break;
    }
    return {{"", false, false}};
}

std::string Utf8(std::u16string_view text)
{
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())).toStdString();
}

// The body with its CR LF line ends as this system's own.
std::string Printable(const std::u16string& body)
{
    QString text = QString::fromStdU16String(body);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.toStdString();
}

void PrintRecord(int16_t panel, const records::Record& record)
{
    std::printf("==== Panel %d, item %d: %s\n", panel, record.item, Utf8(record.title).c_str());
    if (!record.links.empty()) {
        std::string links;
        for (const records::Link& link : record.links)
            links += (links.empty() ? "" : ", ") + Utf8(link.caption) + " (item " + std::to_string(link.target) + ")";
        std::printf("Related: %s\n", links.c_str());
    }
    if (record.filing)
        std::printf("Hidden: filed under place %d on its first opening\n", record.filing->fileLocation);

    constexpr std::pair<int16_t, const char*> kDifficulties[] = {
        {0, "Easy"}, {1, "Medium"}, {2, "Hard"}, {3, "any other difficulty"}};
    // Distinct bodies in the order first met, each with the variants that show it.
    std::vector<std::pair<std::string, std::vector<std::string>>> bodies;
    for (const StateCase& state : StateCases(record.stateRule)) {
        for (const auto& [difficulty, difficultyName] : kDifficulties) {
            const records::Selection chosen =
                records::SelectRecord(&record, {difficulty, state.emergencyLights, state.powerPlantOn, nullptr});
            std::string variant = difficultyName;
            if (*state.name)
                variant += std::string(", ") + state.name;
            const std::string body = chosen.kind == records::Selection::Kind::Show ? Printable(chosen.body)
                                                                                   : "(nothing shown)";
            auto same = bodies.begin();
            while (same != bodies.end() && same->first != body)
                ++same;
            if (same == bodies.end())
                bodies.push_back({body, {variant}});
            else
                same->second.push_back(variant);
        }
    }
    for (const auto& [body, variants] : bodies) {
        std::string names;
        for (const std::string& variant : variants)
            names += (names.empty() ? "" : "; ") + variant;
        std::printf("---- %s\n%s\n", bodies.size() == 1 ? "every variant" : names.c_str(), body.c_str());
    }
    std::printf("\n");
}

}  // namespace

int main()
{
    for (int16_t panel : records::kRecordPanels)
        for (const records::Record& record : *records::PanelRecords(panel))
            PrintRecord(panel, record);
    return 0;
}
