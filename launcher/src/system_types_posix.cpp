// Outside Windows the launcher relies on its own tables only.
#include "content_types.h"

namespace zt {

TypeList system_content_types() { return {}; }

}  // namespace zt
