// The quick-travel (zip-to) menu of the main window.
#include "engine/ModGlobal.h"

void ModGlobal::ManageZipMenu(int16_t /*mode*/)
{
    // The zip-to menu offers no targets yet: its frame stays hidden.
}
