// A speed goal put as the ratio of a subject's time to its reference's,
// timed in pairs within one run: the two sides of a pair run one right after
// the other, so a load that comes and goes on the machine slows both alike,
// and the median of the pairs' ratios leaves out the pairs a burst hit on one
// side only. A lasting load that slows one side more than the other (a
// subject that walks far more memory than its reference) still shows.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace benchsupport {

// The unit a time counter is given in, and the ending of its name.
struct TimeUnit {
  const char* suffix;
  double perSecond;
};
inline constexpr TimeUnit kMicroseconds{"_us", 1e6};
inline constexpr TimeUnit kMilliseconds{"_ms", 1e3};
inline constexpr TimeUnit kSeconds{"_s", 1};

// The middle value, or the mean of the two middle ones; 0 without values.
inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

class PairedRatio {
 public:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  // Runs subject and reference once each and keeps their times as a pair; a
  // side that returns a duration is taken at its word (it times itself, to
  // leave its own setup out), one that returns nothing is timed whole. The
  // side that goes first changes from pair to pair, so that neither gains
  // from always following the other. Returns the subject's time.
  template <class Subject, class Reference>
  Seconds TimePair(Subject&& subject, Reference&& reference) {
    Seconds subjectTime{}, referenceTime{};
    if (pairs_.size() % 2 == 0) {
      subjectTime = TimeOf(subject);
      referenceTime = TimeOf(reference);
    } else {
      referenceTime = TimeOf(reference);
      subjectTime = TimeOf(subject);
    }
    Add(subjectTime, referenceTime);
    return subjectTime;
  }

  // A pair timed by the caller, for a subject that must follow its reference.
  void Add(Seconds subject, Seconds reference) { pairs_.push_back({subject.count(), reference.count()}); }

  // The median of the pairs' subject-over-reference ratios; 0 without pairs.
  double Ratio() const {
    return Median([](const Pair& p) { return p.reference > 0 ? p.subject / p.reference : 0; });
  }
  Seconds SubjectMedian() const {
    return Seconds(Median([](const Pair& p) { return p.subject; }));
  }
  Seconds ReferenceMedian() const {
    return Seconds(Median([](const Pair& p) { return p.reference; }));
  }

  // Counters: `ratio` the median ratio, and `subject` and `reference`, each
  // with the unit's ending, the side's median time in that unit.
  void Report(benchmark::State& state, TimeUnit unit, const std::string& subject, const std::string& reference,
              const std::string& ratio = "ratio") const {
    state.counters[subject + unit.suffix] = SubjectMedian().count() * unit.perSecond;
    state.counters[reference + unit.suffix] = ReferenceMedian().count() * unit.perSecond;
    state.counters[ratio] = Ratio();
  }

 private:
  struct Pair {
    double subject;
    double reference;
  };

  template <class Side>
  static Seconds TimeOf(Side& side) {
    if constexpr (std::is_void_v<std::invoke_result_t<Side&>>) {
      const auto start = Clock::now();
      side();
      return Clock::now() - start;
    } else {
      return side();
    }
  }

  double Median(const std::function<double(const Pair&)>& value) const {
    std::vector<double> values;
    values.reserve(pairs_.size());
    for (const Pair& p : pairs_) values.push_back(value(p));
    return benchsupport::Median(std::move(values));
  }

  std::vector<Pair> pairs_;
};

}  // namespace benchsupport
