#include "panels/records/BaseRecord.h"

namespace records {

// Not written yet.
const std::vector<Record>& SecuredLaboratoryRecords()
{
    static const std::vector<Record> table;
    return table;
}

}  // namespace records
