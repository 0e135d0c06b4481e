#include "Stress.h"

namespace stress {

Summary RunKill(const Options& o) {
    Summary s(o);
    return s;
}

}  // namespace stress
