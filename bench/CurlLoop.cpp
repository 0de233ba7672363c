// The reference of bench/watchdog.sh: the least a watchdog check can cost with
// libcurl. It posts "{}" to the URL with a fresh easy handle and the options a
// check uses, waits the interval, and does it again until killed (SIGTERM
// keeps its default action: the process ends at once).
//
//   bench_curl_loop URL [interval-ms, 1000 when absent]

#include <curl/curl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

size_t Discard(char*, size_t size, size_t count, void*) { return size * count; }

void Check(const char* url) {
  CURL* easy = curl_easy_init();
  if (easy == nullptr) return;
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json;charset=UTF-8");
  headers = curl_slist_append(headers, "Expect:");
  curl_easy_setopt(easy, CURLOPT_URL, url);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, "{}");
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
  // The stand-in middleware tells this loop from the service by its name.
  curl_easy_setopt(easy, CURLOPT_USERAGENT, "bench-curl-loop");
  curl_easy_setopt(easy, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
  curl_easy_setopt(easy, CURLOPT_USERNAME, "bench");
  curl_easy_setopt(easy, CURLOPT_PASSWORD, "bench");
  curl_easy_setopt(easy, CURLOPT_PROXY, "");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Discard);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, 30000L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, 30L);
  const CURLcode rc = curl_easy_perform(easy);
  if (rc != CURLE_OK) std::fprintf(stderr, "bench_curl_loop: %s\n", curl_easy_strerror(rc));
  curl_slist_free_all(headers);
  curl_easy_cleanup(easy);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: bench_curl_loop URL [interval-ms]\n");
    return 2;
  }
  const std::chrono::milliseconds interval(argc == 3 ? std::atol(argv[2]) : 1000);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  for (;;) {
    Check(argv[1]);
    std::this_thread::sleep_for(interval);
  }
}
