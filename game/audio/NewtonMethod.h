#pragma once
// Newton's method for one root of a single-precision function.
#include <functional>

class NewtonMethod {
public:
    using Func = std::function<float(float)>;

    /// Starts at `initX` and takes up to `maxLoop` steps x ← x − f(x)/f′(x),
    /// stopping early once |f(x)| < 1e-5 (strictly). Returns the x reached
    /// (`initX` itself when maxLoop is below 1).
    static float run(const Func& func, const Func& derive, float initX, int maxLoop);
};
