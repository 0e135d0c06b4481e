#include "Stress.h"

namespace stress {

Summary RunChurn(const Options& o) {
    Summary s(o);
    return s;
}

}  // namespace stress
