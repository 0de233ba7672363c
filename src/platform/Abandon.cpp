#include "platform/Abandon.h"

namespace marvex::platform {
namespace {

thread_local AbandonFlag tFlag;

}  // namespace

AbandonFlag NewAbandonFlag() { return std::make_shared<std::atomic<bool>>(false); }

void SetThreadAbandonFlag(AbandonFlag flag) { tFlag = std::move(flag); }

bool ThreadAbandoned() { return tFlag && tFlag->load(); }

}  // namespace marvex::platform
