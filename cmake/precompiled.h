// The heavy headers that nearly every file needs, compiled once.
#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <coroutine>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <vector>
