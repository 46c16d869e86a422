// Runs a fuzz target where libFuzzer is not at hand (the GCC build): every seed input once,
// then inputs made from the seeds by random edits. The edits come from a seeded generator, so
// a run repeats exactly; an input that brings the target down is left in a crash-* file.
//
//   fuzz_x [-runs=N] [-seed=N] [-max_len=N] [-max_total_time=S] corpus_dir_or_file...
//
// The options mean what libFuzzer's do; -runs counts the edited inputs (default 1000).
#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
// AddressSanitizer ends the program itself on a fault it finds; this lets it save the input.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

using Bytes = std::vector<uint8_t>;

const Bytes* current = nullptr;
char crashPath[64] = "crash-input";

void saveCurrent() {
  static bool saved = false;
  if (saved || !current) return;
  saved = true;
  const int fd = open(crashPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return;
  if (!current->empty() && write(fd, current->data(), current->size()) < 0) {
    // Nothing more can be done while the program goes down.
  }
  close(fd);
  static const char note[] = "fuzz driver: the input is in the crash-* file\n";
  if (write(2, note, sizeof note - 1) < 0) {
  }
}

void onSignal(int sig) {
  saveCurrent();
  std::signal(sig, SIG_DFL);
  std::raise(sig);
}

// Edits in the manner of libFuzzer's mutators, simple enough to need no coverage feedback.
class Mutator {
 public:
  Mutator(uint64_t seed, const std::vector<Bytes>& seeds) : rng_(seed), seeds_(seeds) {}

  Bytes next(size_t maxLen) {
    Bytes b = seeds_.empty() ? Bytes{} : seeds_[pick(seeds_.size())];
    const size_t edits = 1 + pick(8);
    for (size_t i = 0; i < edits; ++i) edit(b);
    if (b.size() > maxLen) b.resize(maxLen);
    return b;
  }

 private:
  size_t pick(size_t n) { return n == 0 ? 0 : size_t(rng_() % n); }

  uint8_t interestingByte() {
    static const uint8_t bytes[] = {0,   1,   2,   9,   10,   13,   ' ',  '"', '\'', ',',
                                    '-', '.', '0', '9', ';',  '<',  '=',  '>', '&',  '/',
                                    '[', ']', '_', 'x', 0x7f, 0x80, 0xc4, 0xff};
    return bytes[pick(sizeof bytes)];
  }

  void edit(Bytes& b) {
    switch (pick(10)) {
      case 0:  // flip a bit
        if (!b.empty()) b[pick(b.size())] ^= uint8_t(1u << pick(8));
        break;
      case 1:  // any byte
        if (!b.empty()) b[pick(b.size())] = uint8_t(rng_());
        break;
      case 2:  // a byte parsers care about
        if (!b.empty()) b[pick(b.size())] = interestingByte();
        break;
      case 3:  // insert bytes
        b.insert(b.begin() + std::ptrdiff_t(pick(b.size() + 1)), 1 + pick(4), interestingByte());
        break;
      case 4: {  // erase a run
        if (b.empty()) break;
        const size_t at = pick(b.size());
        b.erase(b.begin() + std::ptrdiff_t(at),
                b.begin() + std::ptrdiff_t(at + 1 + pick(std::min<size_t>(b.size() - at, 16))));
        break;
      }
      case 5: {  // copy a run to elsewhere
        if (b.empty()) break;
        const size_t from = pick(b.size());
        const size_t len = 1 + pick(std::min<size_t>(b.size() - from, 64));
        const Bytes run(b.begin() + std::ptrdiff_t(from), b.begin() + std::ptrdiff_t(from + len));
        b.insert(b.begin() + std::ptrdiff_t(pick(b.size() + 1)), run.begin(), run.end());
        break;
      }
      case 6: {  // a run of another seed
        if (seeds_.empty()) break;
        const Bytes& o = seeds_[pick(seeds_.size())];
        if (o.empty()) break;
        const size_t from = pick(o.size());
        const size_t len = 1 + pick(std::min<size_t>(o.size() - from, 64));
        b.insert(b.begin() + std::ptrdiff_t(pick(b.size() + 1)), o.begin() + std::ptrdiff_t(from),
                 o.begin() + std::ptrdiff_t(from + len));
        break;
      }
      case 7:  // cut the end off
        if (!b.empty()) b.resize(pick(b.size()));
        break;
      case 8: {  // a digit becomes another number
        std::vector<size_t> digits;
        for (size_t i = 0; i < b.size(); ++i)
          if (b[i] >= '0' && b[i] <= '9') digits.push_back(i);
        if (digits.empty()) break;
        static const char* numbers[] = {"0", "-1", "99999999999999999999", "1e308", "65536", "-0"};
        const char* n = numbers[pick(std::size(numbers))];
        const size_t at = digits[pick(digits.size())];
        b.erase(b.begin() + std::ptrdiff_t(at));
        b.insert(b.begin() + std::ptrdiff_t(at), n, n + std::strlen(n));
        break;
      }
      default: {  // swap two bytes
        if (b.size() < 2) break;
        std::swap(b[pick(b.size())], b[pick(b.size())]);
        break;
      }
    }
  }

  std::mt19937_64 rng_;
  const std::vector<Bytes>& seeds_;
};

bool readFile(const std::filesystem::path& p, Bytes& out) {
  std::ifstream f(p, std::ios::binary);
  if (!f) return false;
  out.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

void run(const Bytes& b) {
  current = &b;
  LLVMFuzzerTestOneInput(b.data(), b.size());
  current = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  long runs = 1000, maxLen = 4096;
  double maxTime = 0;
  uint64_t seed = 1;
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    const auto value = [&](const char* name) -> const char* {
      const size_t n = std::strlen(name);
      return a.compare(0, n, name) == 0 ? a.c_str() + n : nullptr;
    };
    if (const char* v = value("-runs="))
      runs = std::atol(v);
    else if (const char* v = value("-seed="))
      seed = std::strtoull(v, nullptr, 10);
    else if (const char* v = value("-max_len="))
      maxLen = std::atol(v);
    else if (const char* v = value("-max_total_time="))
      maxTime = std::atof(v);
    else if (a.size() > 1 && a[0] == '-')
      std::fprintf(stderr, "fuzz driver: %s is not known here, left out\n", a.c_str());
    else
      inputs.emplace_back(a);
  }
  std::snprintf(crashPath, sizeof crashPath, "crash-%d-%llu", int(getpid()),
                static_cast<unsigned long long>(seed));
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) std::signal(sig, onSignal);
  if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(saveCurrent);

  std::vector<Bytes> seeds;
  for (const auto& in : inputs) {
    std::error_code ec;
    if (std::filesystem::is_directory(in, ec)) {
      std::vector<std::filesystem::path> files;
      for (const auto& e : std::filesystem::recursive_directory_iterator(in))
        if (e.is_regular_file()) files.push_back(e.path());
      std::sort(files.begin(), files.end());
      for (const auto& f : files) {
        Bytes b;
        if (readFile(f, b)) seeds.push_back(std::move(b));
      }
    } else {
      Bytes b;
      if (!readFile(in, b)) {
        std::fprintf(stderr, "fuzz driver: cannot read %s\n", in.c_str());
        return 2;
      }
      seeds.push_back(std::move(b));
    }
  }
  run(Bytes{});
  for (const Bytes& b : seeds) run(b);

  const auto start = std::chrono::steady_clock::now();
  Mutator mutator(seed, seeds);
  long done = 0;
  for (; runs < 0 || done < runs; ++done) {
    if (maxTime > 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > maxTime)
      break;
    run(mutator.next(size_t(maxLen)));
  }
  std::printf("fuzz driver: %zu seeds and %ld edited inputs, seed %llu, no fault\n", seeds.size(),
              done, static_cast<unsigned long long>(seed));
  return 0;
}
