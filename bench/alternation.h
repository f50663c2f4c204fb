// Two measurements taken in alternating short batches, so that a busy
// machine slows both alike; the median of the per-pair ratios then holds
// from run to run where one long run of each does not.
#pragma once

#include <functional>
#include <vector>

// Steady-clock seconds, for stamping.
double bench_now(void);

// The median of values (0 for none).
double median(std::vector<double> values);

struct Alternation {
    double median_a;      // median over the batches of a's seconds per operation
    double median_b;      // the same of b
    double median_ratio;  // median over the pairs of a / b
};

// Runs measure_a then measure_b, `batches` times. Each call measures one short
// batch and returns its seconds per operation, or 0 when it failed.
// 1 on success; 0 (and out untouched) as soon as a batch fails.
int alternate(int batches, const std::function<double()> &measure_a, const std::function<double()> &measure_b,
              Alternation *out);
