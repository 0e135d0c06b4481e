#include "Stress.h"

namespace stress {

Summary RunMonkey(const Options& o) {
    Summary s(o);
    return s;
}

}  // namespace stress
