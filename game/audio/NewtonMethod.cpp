/*
 * Finds a root by Newton's method, returning the last estimate even when maxLoop runs out.
 */
#include "audio/NewtonMethod.h"

float NewtonMethod::run(const Func& func, const Func& derive, float initX, int maxLoop) {
    float x = initX;
    for (int i = 0; i < maxLoop; ++i) {
        const float y = func(x);
        if (-1e-5f < y && y < 1e-5f) break;
        x = x - y / derive(x);
    }
    return x;
}
