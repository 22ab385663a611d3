#pragma once

// The test kit's core: the document with a fake host and view, and the
// saved games the tests make. The other pieces of the kit, under
// testsupport/, are included where they are used.
#include "testsupport/document.h"
#include "testsupport/fixture.h"
