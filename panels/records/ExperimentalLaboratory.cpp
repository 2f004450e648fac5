#include "panels/records/BaseRecord.h"

namespace records {

// Not written yet.
const std::vector<Record>& ExperimentalLaboratoryRecords()
{
    static const std::vector<Record> table;
    return table;
}

}  // namespace records
