/*
 * Times two measurements in alternating batches and reduces each series, and the per-pair ratios,
 * to medians. bench_now is the clock.
 */
#include "alternation.h"

#include <algorithm>
#include <chrono>

double bench_now(void)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    const size_t middle = values.size() / 2;
    std::nth_element(values.begin(), values.begin() + middle, values.end());
    if (values.size() % 2)
        return values[middle];
    const double upper = values[middle];
    // For an even count, nth_element leaves the smaller half before middle, so its maximum is the
    // lower middle value. {4,1,3,2} gives (2+3)/2 = 2.5.
    return (*std::max_element(values.begin(), values.begin() + middle) + upper) / 2;
}

int alternate(int batches, const std::function<double()> &measure_a, const std::function<double()> &measure_b,
              Alternation *out)
{
    std::vector<double> a, b, ratios;
    for (int i = 0; i < batches; i++) {
        const double time_a = measure_a();
        // b is skipped once a has failed.
        const double time_b = time_a > 0 ? measure_b() : 0;
        if (time_a <= 0 || time_b <= 0)
            return 0;
        a.push_back(time_a);
        b.push_back(time_b);
        ratios.push_back(time_a / time_b);
    }
    *out = {median(a), median(b), median(ratios)};
    return 1;
}
