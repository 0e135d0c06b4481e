#include "Stress.h"

namespace stress {

Summary RunCorrupt(const Options& o) {
    Summary s(o);
    return s;
}

}  // namespace stress
