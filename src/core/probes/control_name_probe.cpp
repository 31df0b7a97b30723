// Compiles only when CONTROL_NAME names a control of the layout table (see CMakeLists.txt).
#include "core/main_form_layout.h"

#define ZUVIKAN_STRING(x) #x
#define ZUVIKAN_NAME(x) ZUVIKAN_STRING(x)

constexpr zuvikan::ControlId kProbed = zuvikan::ControlIdOf(ZUVIKAN_NAME(CONTROL_NAME));
static_assert(zuvikan::LayoutOf(kProbed).id == kProbed);
