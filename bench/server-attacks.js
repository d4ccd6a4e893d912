// What one local process can do to cardroom-server, and what an ordinary player sees meanwhile.
//
// Usage: node bench/server-attacks.js [--server PATH] [--ports API SOCKET ROOMS] [--only NAME,NAME]
//        [--attach API SOCKET ROOMS PID DATA-DIR]
//
// Without --attach it starts the server with a fresh data folder, on the given ports or on free ones. Each attack runs in turn. While it
// runs, a balance request and a connection with the right token (Socket.IO and the room service by turns) are
// timed every 50 ms. One JSON line an attack gives the worst time of each, whether one ever failed, and the
// server's resident memory before, at its peak during, and 3 s after the attack, and how much the server wrote to its
// console meanwhile. The idle connections meet a
// server held to 300 descriptors (--idle-limit N) by prlimit for that attack alone. Every loop is bounded, and all
// traffic stays on loopback. It needs the packages of tests/peers (npm ci --prefix tests/peers).

"use strict";
const path = require("path");
const fs = require("fs");
const os = require("os");
const net = require("net");
const http = require("http");
const { spawn, execFileSync } = require("child_process");
const WebSocket = require(path.join(__dirname, "../tests/peers/node_modules/ws"));

const token = "CARDS";
const probeEveryMs = 50;
const probeLimitMs = 5000;
const host = "127.0.0.1";

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const round = (value) => Math.round(value * 10) / 10;

function option(name) {
  const index = process.argv.indexOf(name);
  return index < 0 ? undefined : process.argv.slice(index + 1);
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, host, () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });
}

function residentMb(pid) {
  try {
    const line = fs.readFileSync(`/proc/${pid}/status`, "utf8").match(/VmRSS:\s+(\d+)/);
    return line ? round(Number(line[1]) / 1024) : null;
  } catch {
    return null;
  }
}

/// One HTTP request; resolves with {status, body} or rejects on error or after the limit.
function request(port, method, route, body, limitMs = probeLimitMs) {
  return new Promise((resolve, reject) => {
    const data = body === undefined ? undefined : Buffer.from(JSON.stringify(body));
    const outgoing = http.request(
      { host, port, method, path: "/" + route, agent: false, headers: data ? { "Content-Type": "application/json", "Content-Length": data.length } : {} },
      (answer) => {
        const parts = [];
        answer.on("data", (part) => parts.push(part));
        answer.on("end", () => resolve({ status: answer.statusCode, body: Buffer.concat(parts).toString() }));
      });
    outgoing.setTimeout(limitMs, () => outgoing.destroy(new Error("no answer in time")));
    outgoing.on("error", reject);
    outgoing.end(data);
  });
}

/// A WebSocket that resolves once `done(message)` returns true, or rejects on close, error or the limit.
function converse(url, onOpen, done, limitMs = probeLimitMs) {
  return new Promise((resolve, reject) => {
    const socket = new WebSocket(url);
    const end = (error) => {
      clearTimeout(timer);
      socket.terminate();
      error ? reject(error) : resolve();
    };
    const timer = setTimeout(() => end(new Error("no answer in time")), limitMs);
    socket.on("open", () => onOpen(socket));
    socket.on("message", (data) => done(socket, data.toString()) && end());
    socket.on("error", (error) => end(error));
    socket.on("close", () => end(new Error("closed")));
  });
}

class Bench {
  constructor(ports, pid, dataFolder) {
    Object.assign(this, ports, { pid, dataFolder });
    /// What the server wrote to its console so far; null for a server that runs already, whose console is not ours.
    this.logBytes = null;
  }

  /// Counts what the server writes to its standard output and error.
  countLog(streams) {
    this.logBytes = 0;
    for (const stream of streams)
      stream.on("data", (data) => { this.logBytes += data.length; });
  }

  socketIoUrl(key) {
    return `ws://${host}:${this.socket}/socket.io/?EIO=4&transport=websocket&token=${key}`;
  }

  roomsUrl() {
    return `ws://${host}:${this.rooms}/`;
  }

  async account() {
    const number = Date.now() % 1e9;
    const answer = await request(this.api, "POST", "signupapi.php", {
      fullname: "Bench", email: `bench${number}@example.invalid`, phone: String(9e9 + number), password: "bench",
    });
    this.code = JSON.parse(answer.body).code ?? JSON.parse(answer.body).data?.code;
    if (!this.code)
      throw new Error("Could not open an account: " + answer.body);
  }

  balance() {
    return request(this.api, "POST", "getuserscoin.php", { code: this.code }).then((answer) => {
      if (answer.status !== 200 || !answer.body.includes("coins"))
        throw new Error("HTTP " + answer.status);
    });
  }

  rightfulSocketIo() {
    return converse(this.socketIoUrl(token), () => {}, (socket, text) => {
      if (text.startsWith("0{"))
        socket.send("40");
      if (text.startsWith("44"))
        throw new Error("refused");
      return text.startsWith("40");
    });
  }

  roomClient() {
    return converse(this.roomsUrl(), (socket) => socket.send(JSON.stringify({ op: "hello", version: "probe" })),
      (socket, text) => text.includes('"ready"'));
  }

  /// Times the ordinary requests and samples memory until `stop` is called; gives the figures.
  watch() {
    const figures = { http_worst_ms: 0, http_failed: false, connect_worst_ms: 0, connect_failed: false, rss_peak_mb: 0 };
    const counts = { http_probes: 0, http_failures: 0, connect_probes: 0, connect_failures: 0 };
    const busy = { http: null, connect: null };
    let turn = 0;
    const time = (kind, make) => {
      const started = Date.now();
      busy[kind] = started;
      ++counts[kind + "_probes"];
      make().catch(() => { figures[kind + "_failed"] = true; ++counts[kind + "_failures"]; }).finally(() => {
        figures[kind + "_worst_ms"] = Math.max(figures[kind + "_worst_ms"], Date.now() - started);
        busy[kind] = null;
      });
    };
    const timer = setInterval(() => {
      figures.rss_peak_mb = Math.max(figures.rss_peak_mb, residentMb(this.pid) ?? 0);
      // One at a time of each; one that is still waiting counts as long as it has waited.
      for (const kind of ["http", "connect"])
        if (busy[kind] !== null)
          figures[kind + "_worst_ms"] = Math.max(figures[kind + "_worst_ms"], Date.now() - busy[kind]);
      if (busy.http === null)
        time("http", () => this.balance());
      if (busy.connect === null)
        time("connect", () => (turn++ % 2 ? this.roomClient() : this.rightfulSocketIo()));
    }, probeEveryMs);
    return async () => {
      clearInterval(timer);
      for (let waited = 0; (busy.http !== null || busy.connect !== null) && waited < probeLimitMs; waited += 50)
        await sleep(50);
      return { ...figures, ...counts };
    };
  }

  /// Waits, a bounded time, until the server answers again after the attack before.
  async settle() {
    const started = Date.now();
    while (Date.now() - started < 120000)
      if (await this.balance().then(() => true, () => false))
        return Date.now() - started;
    return null;
  }

  async run(name, attack) {
    const settled = await this.settle();
    const before = residentMb(this.pid);
    const logBefore = this.logBytes;
    const stop = this.watch();
    let extra = {};
    try {
      extra = (await attack.call(this)) ?? {};
    } catch (error) {
      extra = { attack_error: String(error.message ?? error) };
    }
    const figures = await stop();
    await sleep(3000);
    const line = { attack: name, answered_again_ms_before: settled, ...figures, rss_before_mb: before, rss_after_mb: residentMb(this.pid) };
    line.log_kb = logBefore === null ? null : round((this.logBytes - logBefore) / 1024);
    Object.assign(line, extra);
    line.rss_peak_mb = Math.max(line.rss_peak_mb, before ?? 0, line.rss_after_mb ?? 0);
    line.server_alive = residentMb(this.pid) !== null;
    console.log(JSON.stringify(line));
  }
}

/// Opens `count` sockets, `batch` at a time; each resolves once open or failed.
async function openMany(count, batch, open) {
  const sockets = [];
  for (let start = 0; start < count; start += batch) {
    const opening = [];
    for (let index = start; index < Math.min(count, start + batch); ++index)
      opening.push(open(index).then((socket) => sockets.push(socket), () => {}));
    await Promise.all(opening);
  }
  return sockets;
}

function openWebSocket(url, onOpen = () => {}, limitMs = 10000) {
  return new Promise((resolve, reject) => {
    const socket = new WebSocket(url, { maxPayload: 256 << 20 });
    const timer = setTimeout(() => { socket.terminate(); reject(new Error("no open")); }, limitMs);
    socket.on("open", () => { clearTimeout(timer); onOpen(socket); resolve(socket); });
    socket.on("error", (error) => { clearTimeout(timer); reject(error); });
  });
}

function openTcp(port, text) {
  return new Promise((resolve, reject) => {
    const socket = net.connect(port, host, () => { if (text) socket.write(text); resolve(socket); });
    // Read whatever comes, or a close behind an unread answer would never be seen.
    socket.resume();
    socket.on("error", reject);
    socket.setTimeout(10000, () => reject(new Error("no connection")));
  });
}

const closeAll = (sockets) => sockets.forEach((socket) => (socket.terminate ?? socket.destroy).call(socket));
const isOpen = (socket) => (socket.readyState === WebSocket.OPEN || socket.readyState === "open") && !socket.destroyed;

const attacks = {
  // Lobby sockets that never read, rooms that stand, and members that come and go.
  async "lobby-flood"() {
    const hello = (socket) => socket.send(JSON.stringify({ op: "hello", version: "bench" }));
    const lobby = await openMany(1000, 100, () => openWebSocket(this.roomsUrl(), (socket) => {
      hello(socket);
      socket.send(JSON.stringify({ op: "lobby" }));
      setTimeout(() => socket._socket.pause(), 200);
    }));
    const standing = await openMany(300, 100, () => openWebSocket(this.roomsUrl(), (socket) => {
      hello(socket);
      socket.send(JSON.stringify({ op: "create", maxPlayers: 4, listed: [], properties: {} }));
    }));
    const pairs = await openMany(2, 2, () => openWebSocket(this.roomsUrl(), hello));
    for (let pair = 0; pair < 100 && pairs.length === 2; ++pair) {
      pairs[0].send(JSON.stringify({ op: "joinOrCreate", room: "churn", maxPlayers: 4, listed: [], properties: {} }));
      pairs[1].send(JSON.stringify({ op: "joinOrCreate", room: "churn", maxPlayers: 4, listed: [], properties: {} }));
      await sleep(20);
      pairs.forEach((socket) => socket.send(JSON.stringify({ op: "leave" })));
      await sleep(20);
    }
    await sleep(5000);
    const figures = { lobby_sockets: lobby.length, standing_rooms: standing.length };
    closeAll([...lobby, ...standing, ...pairs]);
    return figures;
  },

  // Connections without the token that answer every ping, and one with it that wants in.
  async "socketio-wrong-token"() {
    const pong = (socket) => {
      socket.on("message", (data) => data.toString() === "2" && socket.send("3"));
      socket.send("40");
    };
    const sockets = await openMany(2100, 100, () => openWebSocket(this.socketIoUrl("wrong"), pong));
    const keepAlive = setInterval(() => sockets.forEach((socket) => isOpen(socket) && socket.send("3")), 5000);
    await sleep(30000);
    clearInterval(keepAlive);
    const figures = { opened: sockets.length, still_open: sockets.filter(isOpen).length };
    closeAll(sockets);
    return figures;
  },

  // Frames of 15 MB that are not Socket.IO, from sockets without the token.
  async "malformed-frames"() {
    const frame = "4" + "[".repeat(15 << 20);
    const sockets = await openMany(8, 8, () => openWebSocket(this.socketIoUrl("wrong")));
    let sent = 0;
    await Promise.all(sockets.map(async (socket) => {
      for (let index = 0; index < 5 && isOpen(socket); ++index) {
        await new Promise((resolve) => socket.send(frame, () => resolve()));
        ++sent;
      }
    }));
    await sleep(2000);
    const figures = { frames_sent: sent, still_open: sockets.filter(isOpen).length };
    closeAll(sockets);
    return figures;
  },

  // One request body of 400 MB, sent as fast as the server takes it.
  async "big-post"() {
    const chunk = Buffer.alloc(1 << 20, "a");
    const socket = await openTcp(this.api, `POST /getuserscoin.php HTTP/1.1\r\nHost: ${host}\r\nContent-Type: application/json\r\nContent-Length: ${400 << 20}\r\n\r\n`);
    let answer = "";
    socket.on("data", (data) => { answer += data.toString(); });
    const closed = new Promise((resolve) => socket.on("close", resolve));
    let written = 0;
    for (; written < 400 && !socket.destroyed; ++written)
      if (!socket.write(chunk))
        await Promise.race([new Promise((resolve) => socket.once("drain", resolve)), closed, sleep(10000)]);
    await Promise.race([closed, sleep(10000)]);
    socket.destroy();
    return { megabytes_written: written, status: answer.split("\r\n")[0] || null };
  },

  // Silent, half-sent and kept-alive connections on all three ports, under a small descriptor limit.
  async "idle-connections"() {
    const limit = Number(option("--idle-limit")?.[0] ?? 300);
    const old = execFileSync("prlimit", ["--pid", String(this.pid), "--nofile", "--output=SOFT,HARD", "--raw", "--noheadings"])
      .toString().trim().split(/\s+/);
    execFileSync("prlimit", ["--pid", String(this.pid), `--nofile=${limit}:${old[1]}`]);
    const ports = [this.api, this.socket, this.rooms];
    const kinds = [
      () => "",
      () => `POST /getuserscoin.php HTTP/1.1\r\nHost: ${host}\r\nContent-Length: 100\r\n\r\n{"co`,
      () => `GET /fetchmessageapi.php HTTP/1.1\r\nHost: ${host}\r\nConnection: keep-alive\r\n\r\n`,
      () => `GET /fetchmessageapi.php HTTP/1.1\r\nHost: ${host}\r\nConnection: close\r\n\r\n`,
    ];
    let sockets = [];
    try {
      sockets = await openMany(338, 50, (index) => openTcp(ports[index % 3], kinds[index % 4]()));
      sockets.forEach((socket) => socket.on("error", () => {}));
      await sleep(30000);
      return {
        opened: sockets.length, server_file_limit: limit,
        still_open_after_30s: sockets.filter((socket) => !socket.destroyed && socket.readyState === "open").length,
      };
    } finally {
      closeAll(sockets);
      execFileSync("prlimit", ["--pid", String(this.pid), `--nofile=${old[0]}:${old[1]}`]);
    }
  },

  // Room connections that say nothing.
  async "idle-rooms"() {
    const sockets = await openMany(2003, 100, () => openWebSocket(this.roomsUrl()));
    await sleep(10000);
    const figures = { opened: sockets.length };
    closeAll(sockets);
    return figures;
  },

  // Another program holds the database's write lock for 4 s.
  async "database-lock"() {
    if (!this.dataFolder)
      return { skipped: "no data folder" };
    const holder = spawn("python3", ["-c", `
import sqlite3, sys, time
db = sqlite3.connect(sys.argv[1], isolation_level=None)
db.execute("BEGIN IMMEDIATE")
time.sleep(4)
db.execute("COMMIT")`, path.join(this.dataFolder, "cardroom.sqlite")], { stdio: "ignore" });
    const ended = Promise.race([new Promise((resolve) => holder.on("exit", resolve)), sleep(20000)]);
    const writes = [];
    const started = Date.now();
    while (Date.now() - started < 4500) {
      const begun = Date.now();
      writes.push(request(this.api, "POST", "updateuserscoinapi.php", { code: this.code, amount: 1, action: "debit" }, 10000)
        .then(() => Date.now() - begun, () => -1));
      await sleep(500);
    }
    await ended;
    const times = await Promise.all(writes);
    return { write_worst_ms: Math.max(...times), write_failed: times.includes(-1) };
  },

  // A member who is not the master asks to close the room.
  async "non-master-close"() {
    const listed = [];
    const send = (socket, message) => socket.send(JSON.stringify(message));
    const room = { op: "joinOrCreate", room: "bench-close", maxPlayers: 4, listed: [], properties: {} };
    const [master, other, watcher] = await openMany(3, 3, () => openWebSocket(this.roomsUrl(), (socket) => send(socket, { op: "hello", version: "close" })));
    watcher.on("message", (data) => listed.push(JSON.parse(data.toString())));
    send(master, room);
    await sleep(300);
    send(other, room);
    await sleep(300);
    send(watcher, { op: "lobby" });
    await sleep(300);
    send(other, { op: "close" });
    await sleep(500);
    const last = listed.filter((message) => message.op === "rooms").pop();
    closeAll([master, other, watcher]);
    return { still_listed: Boolean(last?.names?.includes("bench-close")) };
  },

  // Anyone on the machine posts a notice to every player's feed.
  async "notifications"() {
    let received = 0;
    const listener = await openWebSocket(this.socketIoUrl(token), (socket) => {
      socket.on("message", (data) => {
        const text = data.toString();
        if (text.startsWith("0{"))
          socket.send("40");
        if (text.includes("notificationimage"))
          ++received;
      });
    });
    await sleep(300);
    const statuses = [];
    for (let index = 0; index < 20; ++index)
      statuses.push(await request(this.socket, "POST", "notifications", { title: "Bench", message: "x".repeat(500 << 10) }, 10000)
        .then((answer) => answer.status, () => 0));
    await sleep(500);
    listener.terminate();
    return { accepted: statuses.filter((status) => status === 200).length, pushed_to_players: received };
  },
};

// Attacks on the server's bounds: work that would stall its one thread, and what it holds for others.
const boundAttacks = {
  // Wrong passwords for one account, 120 at a time, for 10 s.
  async "wrong-password-logins-120"() {
    return wrongPasswordLogins(this, 120);
  },

  // The same with 32 at a time.
  async "wrong-password-logins-32"() {
    return wrongPasswordLogins(this, 32);
  },

  // 120 at a time again, each for an account of its own.
  async "wrong-password-logins-120-accounts"() {
    return wrongPasswordLogins(this, 120, 120);
  },

  // A member posts 9 buffered calls of 60 KB within the rate limit; then members join, one after another.
  async "buffered-replay"() {
    const send = (socket, message) => socket.send(JSON.stringify(message));
    const room = { op: "joinOrCreate", room: "bench-buffered", maxPlayers: 16, listed: [], properties: {} };
    const hello = (socket) => send(socket, { op: "hello", version: "buffered" });
    const [poster] = await openMany(1, 1, () => openWebSocket(this.roomsUrl(), hello));
    send(poster, room);
    await sleep(300);
    for (let index = 0; index < 9; ++index) {
      send(poster, { op: "call", name: "bench", args: [String(index) + "x".repeat(60000)], buffered: true });
      // 128 KB a second is a member's share.
      await sleep(600);
    }
    const joiners = [];
    for (let index = 0; index < 5; ++index) {
      const joiner = await openWebSocket(this.roomsUrl(), hello);
      joiner.heard = 0;
      joiner.on("message", () => ++joiner.heard);
      joiner.closedEarly = false;
      joiner.on("close", () => { joiner.closedEarly = true; });
      send(joiner, room);
      joiners.push(joiner);
      await sleep(500);
    }
    await sleep(1000);
    const figures = {
      joiners: joiners.length,
      joiners_dropped: joiners.filter((joiner) => joiner.closedEarly).length,
      messages_per_joiner: joiners.map((joiner) => joiner.heard),
    };
    closeAll([poster, ...joiners]);
    return figures;
  },

  // 200 WebSocket messages of 900 KB that never end: 100 room clients after their hello and 100 Socket.IO
  // clients after their connect, each sending nine fragments of 100 KB and never the last one.
  async "unfinished-messages"() {
    const fragment = "x".repeat(100 << 10);
    const rooms = await openMany(100, 50, () => openWebSocket(this.roomsUrl(),
      (socket) => socket.send(JSON.stringify({ op: "hello", version: "unfinished" }))));
    const sockets = await openMany(100, 50, () => openWebSocket(this.socketIoUrl(token), (socket) => {
      socket.on("message", (data) => data.toString().startsWith("0{") && socket.send("40"));
    }));
    await sleep(500);
    const all = [...rooms, ...sockets];
    await Promise.all(all.map(async (socket) => {
      for (let index = 0; index < 9 && isOpen(socket); ++index)
        await new Promise((resolve) => socket.send(fragment, { fin: false }, () => resolve()));
    }));
    await sleep(5000);
    const figures = { opened: all.length, still_open: all.filter(isOpen).length };
    closeAll(all);
    return figures;
  },

  // 200 single WebSocket frames that announce 950 KB and stop after 900 KB.
  async "unfinished-frames"() {
    const handshake = (path) => `GET ${path} HTTP/1.1\r\nHost: ${host}\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n` +
      "Sec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
    // A final text frame, masked with zeros, with a 64-bit length.
    const header = Buffer.alloc(14);
    header[0] = 0x81;
    header[1] = 0x80 | 127;
    header.writeBigUInt64BE(BigInt(950 << 10), 2);
    const body = Buffer.alloc(900 << 10, "x");
    const ports = [[this.rooms, "/"], [this.socket, `/socket.io/?EIO=4&transport=websocket&token=${token}`]];
    const sockets = await openMany(200, 50, (index) => openTcp(ports[index % 2][0], handshake(ports[index % 2][1])));
    sockets.forEach((socket) => socket.on("error", () => {}));
    await sleep(500);
    for (const socket of sockets)
      if (!socket.destroyed)
        socket.write(Buffer.concat([header, body]));
    await sleep(5000);
    const figures = { opened: sockets.length, still_open: sockets.filter((socket) => !socket.destroyed && socket.readyState === "open").length };
    closeAll(sockets);
    return figures;
  },

  // Usage reports without a login, 3,000 of them, 20 at a time; then a coin move.
  async "analytics-flood"() {
    const database = this.dataFolder ? path.join(this.dataFolder, "cardroom.sqlite") : null;
    const bytesOf = (suffix) => { try { return fs.statSync(database + suffix).size; } catch { return 0; } };
    const bytesOnDisk = () => bytesOf("") + bytesOf("-wal");
    const before = database ? bytesOnDisk() : null;
    const databaseBefore = database ? bytesOf("") : null;
    const accepted = {};
    // Reports of 2 KB, then of under 600 bytes, as large as a real one gets.
    for (const [name, count] of [[1800, 1000], [500, 2000]]) {
      const report = { userId: "bench", Email: "bench@example.invalid", Name: "x".repeat(name), AppTime: 1 };
      const size = JSON.stringify(report).length;
      accepted[size] = 0;
      for (let start = 0; start < count; start += 20) {
        const batch = [];
        for (let index = 0; index < 20; ++index)
          batch.push(request(this.socket, "POST", "users-analytics", report, 10000)
            .then((answer) => { accepted[size] += answer.status === 200; }, () => {}));
        await Promise.all(batch);
      }
    }
    const move = await request(this.api, "POST", "updateuserscoinapi.php", { code: this.code, amount: 1, action: "credit" }, 10000)
      .then((answer) => answer.body, (error) => String(error.message));
    return {
      reports_sent_by_size: { 1872: 1000, 572: 2000 }, reports_accepted_by_size: accepted,
      database_growth_kb: database ? round((bytesOnDisk() - before) / 1024) : null,
      of_which_outside_the_write_ahead_log_kb: database ? round((bytesOf("") - databaseBefore) / 1024) : null,
      coin_move_after: move.includes("success") ? "success" : move,
    };
  },
};

/// `parallel` wrong-password logins at a time for 10 s, to one account or each to one of `accounts`, each on a
/// connection of its own that is kept alive; then one login with the right password to an account that was
/// attacked, and one to another account.
async function wrongPasswordLogins(bench, parallel, accounts = 1) {
  const number = (Date.now() + parallel * accounts) % 1e8;
  const emails = Array.from({ length: accounts + 1 }, (_, index) => `login${number}-${index}@example.invalid`);
  for (const [index, email] of emails.entries())
    await request(bench.api, "POST", "signupapi.php", { fullname: "Bench", email, phone: String(8e9 + number * 200 + index), password: "right" }, 20000);
  const agent = new http.Agent({ keepAlive: true, maxSockets: parallel });
  const login = (email, password) => new Promise((resolve, reject) => {
    const data = Buffer.from(JSON.stringify({ email, password }));
    const outgoing = http.request({ host, port: bench.api, method: "GET", path: "/loginapi.php", agent, headers: { "Content-Length": data.length } },
      (answer) => {
        const parts = [];
        answer.on("data", (part) => parts.push(part));
        answer.on("end", () => resolve(Buffer.concat(parts).toString()));
      });
    outgoing.setTimeout(20000, () => outgoing.destroy(new Error("no answer in time")));
    outgoing.on("error", reject);
    outgoing.end(data);
  });
  const answers = { sent: 0, messages: {}, failed: 0, worst_ms: 0 };
  const started = Date.now();
  await Promise.all(Array.from({ length: parallel }, async (_, guesser) => {
    while (Date.now() - started < 10000) {
      const begun = Date.now();
      ++answers.sent;
      await login(emails[guesser % accounts], "wrong").then((body) => {
        const message = JSON.parse(body).message;
        answers.messages[message] = (answers.messages[message] ?? 0) + 1;
      }, () => { ++answers.failed; });
      answers.worst_ms = Math.max(answers.worst_ms, Date.now() - begun);
    }
  }));
  agent.destroy();
  const timed = async (email) => {
    const begun = Date.now();
    const status = await request(bench.api, "GET", "loginapi.php", { email, password: "right" }, 20000)
      .then((answer) => JSON.parse(answer.body).status, (error) => String(error.message));
    return [status, Date.now() - begun];
  };
  const [right, rightMs] = await timed(emails[0]);
  const [other, otherMs] = await timed(emails[accounts]);
  return {
    logins_sent: answers.sent, login_answers: answers.messages, logins_failed: answers.failed, login_worst_ms: answers.worst_ms,
    right_login_after: right, right_login_ms: rightMs, other_account_login_after: other, other_account_login_ms: otherMs,
  };
}


/// Writes raw bytes on a connection of its own and gives what came back until the server closed it, or `limitMs`.
function exchange(port, bytes, limitMs = 5000) {
  return new Promise((resolve) => {
    const parts = [];
    const socket = net.connect(port, host, () => socket.write(bytes));
    const done = () => { clearTimeout(timer); socket.destroy(); resolve(Buffer.concat(parts).toString("latin1")); };
    const timer = setTimeout(done, limitMs);
    socket.on("data", (part) => parts.push(part));
    socket.on("close", done);
    socket.on("error", done);
  });
}

const statusLines = (text) => text.match(/HTTP\/1\.1 \d{3}/g)?.map((line) => Number(line.slice(9))) ?? [];

/// Text of a JSON object with `count` members, written out as it goes on the wire.
function manyKeys(count, prefix = "k") {
  const parts = [];
  for (let index = 0; index < count; ++index)
    parts.push(`"${prefix}${index}":${index}`);
  return "{" + parts.join(",") + "}";
}

/// Times one raw HTTP request with the given body; gives its status and how long it took.
async function timedPost(port, route, body, limitMs = 60000) {
  const started = Date.now();
  const head = `POST /${route} HTTP/1.1\r\nHost: ${host}\r\nContent-Type: application/json\r\nContent-Length: ${Buffer.byteLength(body)}\r\nConnection: close\r\n\r\n`;
  const answer = await exchange(port, Buffer.concat([Buffer.from(head), Buffer.from(body)]), limitMs);
  return { status: statusLines(answer)[0] ?? null, ms: Date.now() - started };
}

/// Runs `work` while the server's descriptors are held to `limit`.
async function withDescriptors(pid, limit, work) {
  const old = execFileSync("prlimit", ["--pid", String(pid), "--nofile", "--output=SOFT,HARD", "--raw", "--noheadings"])
    .toString().trim().split(/\s+/);
  execFileSync("prlimit", ["--pid", String(pid), `--nofile=${limit}:${old[1]}`]);
  try {
    return await work();
  } finally {
    execFileSync("prlimit", ["--pid", String(pid), `--nofile=${old[0]}:${old[1]}`]);
  }
}

/// Runs `once` again and again for at least `ms`, so that the ordinary requests are timed while it goes on.
async function repeatFor(ms, once) {
  const started = Date.now();
  let times = 0;
  do {
    await once(times++);
  } while (Date.now() - started < ms);
  return times;
}

// The parser's attacks: JSON that is costly to read, HTTP that is not HTTP/1.1, and connections that push out
// others. Kept apart from the attacks above.
const parsingAttacks = {
  // Objects of many keys to a route: each new key was looked for among the ones before it.
  async "json-keys-route"() {
    const figures = {};
    const bodies = [40000, 80000].map((count) => [count, manyKeys(count)]);
    figures.requests = 2 * await repeatFor(2000, async () => {
      for (const [count, body] of bodies) {
        const answer = await timedPost(this.api, "getuserscoin.php", body);
        figures[`keys_${count}_status`] = answer.status;
        figures[`keys_${count}_worst_ms`] = Math.max(figures[`keys_${count}_worst_ms`] ?? 0, answer.ms);
      }
    });
    return figures;
  },

  // One Socket.IO frame of 852 KB, from a client with the public token.
  async "json-keys-socketio"() {
    let keys = 0;
    let frame = "";
    for (; frame.length < 852 << 10; keys += 1000)
      frame = `42["bench",${manyKeys(keys + 1000)}]`;
    const socket = await openWebSocket(this.socketIoUrl(token), (ws) => ws.on("message", (data) => {
      if (data.toString().startsWith("0{"))
        ws.send("40");
    }));
    await sleep(300);
    const started = Date.now();
    await new Promise((resolve) => socket.send(frame, () => resolve()));
    // A ping answered shows when the server has read the frame.
    await this.balance().catch(() => {});
    const figures = { frame_kb: Math.round(frame.length / 1024), keys, read_ms: Date.now() - started };
    socket.terminate();
    return figures;
  },

  // Room messages of up to 64 KB, the most the service takes, that hold thousands of keys: a room that lists
  // each of 8,000 properties, random joins that match on 1,000, and calls whose arguments hold 6,000.
  async "json-keys-room"() {
    const hello = (ws) => ws.send(JSON.stringify({ op: "hello", version: "keys" }));
    const [member, other] = await openMany(2, 2, () => openWebSocket(this.roomsUrl(), hello));
    const listed = [];
    for (let index = 0; JSON.stringify(listed).length < 62 << 10; ++index)
      listed.push("p" + index);
    const properties = {};
    listed.slice(0, 1000).forEach((key) => { properties[key] = null; });
    const args = manyKeys(6000).slice(0, 62 << 10).replace(/,[^,]*$/, "}");
    const started = Date.now();
    member.send(JSON.stringify({ op: "create", maxPlayers: 4, listed, properties: {} }));
    for (let index = 0; index < 3; ++index)
      other.send(JSON.stringify({ op: "joinRandom", maxPlayers: 4, properties }));
    member.send(`{"op":"call","name":"keys","args":${args}}`);
    await this.balance().catch(() => {});
    const figures = { listed_keys: listed.length, answered_after_ms: Date.now() - started };
    closeAll([member, other]);
    return figures;
  },

  // A body of 16 MB of brackets: the whole nesting was built before its depth was looked at.
  async "json-brackets"() {
    const answer = await timedPost(this.api, "getuserscoin.php", "[".repeat(16 << 20));
    return { status: answer.status, ms: answer.ms };
  },

  // Upgrade heads whose lines end in a bare LF, under 1,024 descriptors: the WebSocket server waited for a
  // CRLF CRLF that never came, outside every timer.
  async "upgrade-bare-lf"() {
    return withDescriptors(this.pid, 1024, async () => {
      const head = `GET / HTTP/1.1\nHost: ${host}\nUpgrade: websocket\nConnection: Upgrade\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\nSec-WebSocket-Version: 13\n\n`;
      const sockets = await openMany(1067, 100, (index) => openTcp(index % 2 ? this.rooms : this.socket, head));
      sockets.forEach((socket) => socket.on("error", () => {}));
      await sleep(12000);
      const figures = { opened: sockets.length, still_open_after_12s: sockets.filter((socket) => !socket.destroyed && socket.readyState === "open").length };
      closeAll(sockets);
      return figures;
    });
  },

  // An empty Content-Length, and a body that is a whole coin request of its own.
  async "empty-content-length"() {
    const before = await request(this.api, "POST", "getuserscoin.php", { code: this.code });
    const inner = JSON.stringify({ code: this.code, amount: 7, action: "debit" });
    const smuggled = `POST /updateuserscoinapi.php HTTP/1.1\r\nHost: ${host}\r\nContent-Type: application/json\r\nContent-Length: ${inner.length}\r\n\r\n${inner}`;
    let answer = "";
    const tries = await repeatFor(1000, async () => {
      answer += await exchange(this.api, `POST /getuserscoin.php HTTP/1.1\r\nHost: ${host}\r\nContent-Length:\r\n\r\n${smuggled}`);
    });
    const after = await request(this.api, "POST", "getuserscoin.php", { code: this.code });
    const coins = (text) => JSON.parse(text.body).coins ?? JSON.parse(text.body).data?.coins;
    const statuses = statusLines(answer);
    return { tries, refused: statuses.filter((status) => status === 400).length, other_answers: statuses.length - tries, coins_moved: Number(coins(before)) - Number(coins(after)) };
  },

  // Each form that HTTP/1.1 refuses: what the server answered to it.
  async "malformed-http"() {
    const post = `POST /getuserscoin.php HTTP/1.1\r\nHost: ${host}\r\n`;
    const chunked = post + "Transfer-Encoding: chunked\r\n\r\n";
    const body = JSON.stringify({ code: this.code });
    const size = body.length.toString(16);
    const forms = {
      chunk_0x: chunked + `0x${size}\r\n${body}\r\n0\r\n\r\n`,
      chunk_plus: chunked + `+${size}\r\n${body}\r\n0\r\n\r\n`,
      chunk_space: chunked + ` ${size}\r\n${body}\r\n0\r\n\r\n`,
      chunk_minus_0: chunked + `${size}\r\n${body}\r\n-0\r\n\r\n`,
      bare_cr_in_value: post + `X-Note: a\rb\r\nContent-Length: ${body.length}\r\n\r\n${body}`,
      nul_in_value: post + `X-Note: a\0b\r\nContent-Length: ${body.length}\r\n\r\n${body}`,
      no_host: "GET /fetchmessageapi.php HTTP/1.1\r\n\r\n",
      two_hosts: `GET /fetchmessageapi.php HTTP/1.1\r\nHost: ${host}\r\nHost: other\r\n\r\n`,
      trailer_without_colon: chunked + `${size}\r\n${body}\r\n0\r\nno colon\r\n\r\n`,
      bare_lf_head: `GET /fetchmessageapi.php HTTP/1.1\nHost: ${host}\n\n`,
    };
    const figures = {};
    // Each form a few times, so that the ordinary requests are timed meanwhile; the answers of its last try.
    await repeatFor(1000, async () => {
      for (const [name, bytes] of Object.entries(forms))
        figures[name] = statusLines(await exchange(this.api, bytes, 3000)).join(",") || "none";
    });
    // An encoded slash that was decoded before routing made a table's debit a profile's fee.
    figures.encoded_slash = (await timedPost(this.api, "updateuserscoinapi.php%2F", JSON.stringify({ code: "nobody", amount: 1, action: "debit" }))).status;
    figures.refused_as_they_should = Object.entries(figures).filter(([name, value]) => value === (name === "encoded_slash" ? 404 : "400")).length;
    figures.forms = Object.keys(figures).length - 1;
    return figures;
  },

  // 65,000 new connections in 10 s that say nothing, while requests send their body 50 ms and 500 ms after
  // their head: the newcomers pushed out the requests under way.
  async "silent-flood"() {
    const slow = async (delayMs) => {
      const body = JSON.stringify({ code: this.code });
      return new Promise((resolve) => {
        let answer = "";
        const socket = net.connect(this.api, host, async () => {
          socket.write(`POST /getuserscoin.php HTTP/1.1\r\nHost: ${host}\r\nContent-Type: application/json\r\nContent-Length: ${body.length}\r\n\r\n`);
          await sleep(delayMs);
          if (!socket.destroyed)
            socket.write(body);
        });
        const timer = setTimeout(() => { socket.destroy(); resolve(false); }, 5000);
        socket.on("data", (data) => {
          answer += data.toString();
          if (answer.includes("coins")) { clearTimeout(timer); socket.destroy(); resolve(true); }
        });
        socket.on("error", () => {});
        socket.on("close", () => { clearTimeout(timer); resolve(answer.includes("coins")); });
      });
    };
    // The flood is another process, as an attacker is, so that it does not slow the requests' own client.
    const flooder = spawn(process.execPath, ["-e", `
const net = require("net");
const [api, socket, rooms] = process.argv.slice(1).map(Number);
const ports = [api, socket, rooms];
const open = new Set();
let opened = 0;
const started = Date.now();
(async function flood() {
  while (opened < 65000 && Date.now() - started < 10000) {
    while (open.size < 500 && opened < 65000) {
      const each = net.connect(ports[opened++ % 3], "${host}");
      open.add(each);
      each.on("error", () => {});
      each.on("close", () => open.delete(each));
      setTimeout(() => each.destroy(), 100);
    }
    await new Promise((resolve) => setTimeout(resolve, 1));
  }
  open.forEach((each) => each.destroy());
  console.log(opened);
})();`, String(this.api), String(this.socket), String(this.rooms)], { stdio: ["ignore", "pipe", "ignore"] });
    let opened = "";
    flooder.stdout.on("data", (data) => { opened += data; });
    const flood = Promise.race([new Promise((resolve) => flooder.on("exit", resolve)), sleep(30000)]);
    await sleep(500);
    const answered = { 50: 0, 500: 0 };
    for (let round = 0; round < 17; ++round) {
      const results = await Promise.all([slow(50), slow(500)]);
      answered[50] += results[0];
      answered[500] += results[1];
      await sleep(200);
    }
    await flood;
    flooder.kill();
    return { opened: Number(opened), slow_50ms_answered_of_17: answered[50], slow_500ms_answered_of_17: answered[500] };
  },
};

/// Runs `source` in a node process of its own, as an attacker is, so that its work does not slow the ordinary
/// requests' own client. The script gets `host`, `WebSocket` and `sleep`, and `args` as process.argv; it prints one
/// JSON line of its figures. Resolves with them once it exits, or is killed after `limitMs`.
function flooder(source, args, limitMs) {
  const prelude = `"use strict";
const host = ${JSON.stringify(host)};
const WebSocket = require(${JSON.stringify(path.join(__dirname, "../tests/peers/node_modules/ws"))});
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
`;
  const child = spawn(process.execPath, ["-e", prelude + source, ...args.map(String)], { stdio: ["ignore", "pipe", "ignore"] });
  let printed = "";
  child.stdout.on("data", (data) => { printed += data; });
  return new Promise((resolve) => {
    const timer = setTimeout(() => child.kill("SIGKILL"), limitMs);
    child.on("exit", () => {
      clearTimeout(timer);
      try {
        resolve(JSON.parse(printed.trim().split("\n").pop()));
      } catch {
        resolve({ flooder_printed: printed.slice(0, 200) });
      }
    });
  });
}

/// Keeps `count` WebSockets open to `url` for `ms`, each opened again as soon as it closes; `onOpen` greets.
async function holdOpen(url, count, ms, onOpen) {
  const started = Date.now();
  const figures = { opened: 0, reopened: 0, open_at_end: 0 };
  const sockets = new Set();
  const open = (again) => {
    if (Date.now() - started >= ms)
      return;
    const socket = new WebSocket(url);
    sockets.add(socket);
    socket.on("open", () => { ++figures[again ? "reopened" : "opened"]; onOpen(socket); });
    socket.on("error", () => {});
    socket.on("close", () => { sockets.delete(socket); setTimeout(() => open(true), 10); });
  };
  for (let index = 0; index < count; index += 100) {
    for (let each = index; each < Math.min(count, index + 100); ++each)
      open(false);
    await sleep(100);
  }
  await sleep(Math.max(0, ms - (Date.now() - started)));
  figures.open_at_end = [...sockets].filter((socket) => socket.readyState === WebSocket.OPEN).length;
  sockets.forEach((socket) => socket.terminate());
  return figures;
}

// Many peers, each within what it may do alone, and peers that break the WebSocket protocol's own bounds.
const peerAttacks = {
  // 200 connections that each send the first byte of a request head, and connect again as soon as they are
  // closed, for 15 s.
  async "unfinished-heads"() {
    return flooder(`
const net = require("net");
const [port, count, ms] = process.argv.slice(1).map(Number);
const started = Date.now();
const open = new Set();
let connects = 0;
const connect = () => {
  if (Date.now() - started >= ms || connects >= 2000000)
    return;
  ++connects;
  const socket = net.connect(port, host, () => socket.write("P"));
  open.add(socket);
  socket.resume();
  socket.on("error", () => {});
  socket.on("close", () => { open.delete(socket); setImmediate(connect); });
};
for (let index = 0; index < count; ++index)
  connect();
setTimeout(() => {
  const still = open.size;
  open.forEach((socket) => socket.destroy());
  console.log(JSON.stringify({ connections: count, connects, open_at_end: still }));
  process.exit(0);
}, ms);`, [this.api, 200, 15000], 30000);
  },

  // 2,000 room clients that say hello and then only answer pings, each back as soon as it is closed, for 15 s.
  async "idle-room-clients"() {
    return holdOpen(this.roomsUrl(), 2000, 15000, (socket) => socket.send(JSON.stringify({ op: "hello", version: "idle" })));
  },

  // 2,000 Socket.IO clients with the token that connect and then only answer pings, each back as soon as it is
  // closed, for 15 s.
  async "idle-socketio-clients"() {
    return holdOpen(this.socketIoUrl(token), 2000, 15000, (socket) => {
      socket.on("message", (data) => {
        const text = data.toString();
        if (text.startsWith("0{"))
          socket.send("40");
        else if (text === "2")
          socket.send("3");
      });
    });
  },

  // One Socket.IO client with the token that sends an event nobody listens to as fast as it can, for 10 s.
  async "socketio-unknown-events"() {
    return flooder(`
const [url, ms] = process.argv.slice(1);
const socket = new WebSocket(url);
let sent = 0;
let connected = false;
const started = Date.now();
const done = () => {
  console.log(JSON.stringify({ events_sent: sent, connected, open_at_end: socket.readyState === WebSocket.OPEN }));
  process.exit(0);
};
socket.on("error", () => {});
socket.on("close", done);
socket.on("message", async (data) => {
  if (data.toString().startsWith("0{"))
    return socket.send("40");
  if (!data.toString().startsWith("40") || connected)
    return;
  connected = true;
  while (Date.now() - started < Number(ms) && socket.readyState === WebSocket.OPEN) {
    if (socket.bufferedAmount > 1 << 20) {
      await new Promise((resolve) => setImmediate(resolve));
      continue;
    }
    for (let index = 0; index < 1000; ++index)
      socket.send('42["nosuchevent"]');
    sent += 1000;
    await new Promise((resolve) => setImmediate(resolve));
  }
  done();
});
setTimeout(done, Number(ms) + 5000);`, [this.socketIoUrl(token), 10000], 30000);
  },

  // 120 WebSocket peers, half on each port, that send pings of 125 bytes as fast as they can and never read, for 10 s.
  async "pings-unread"() {
    return flooder(`
const [socketIo, rooms, count, ms] = process.argv.slice(1);
const started = Date.now();
// A thousand pings, each masked with zeros.
const ping = Buffer.concat([Buffer.from([0x89, 0x80 | 125, 0, 0, 0, 0]), Buffer.alloc(125, "p")]);
const pings = Buffer.concat(Array.from({ length: 1000 }, () => ping));
const figures = { peers: Number(count), opened: 0, pings_sent: 0, closed_by_server: 0 };
const peers = [];
for (let index = 0; index < Number(count); ++index) {
  const url = index % 2 ? rooms : socketIo;
  const socket = new WebSocket(url);
  peers.push(socket);
  socket.on("error", () => {});
  socket.on("close", () => { if (Date.now() - started < Number(ms)) ++figures.closed_by_server; });
  socket.on("open", async () => {
    ++figures.opened;
    socket.send(index % 2 ? JSON.stringify({ op: "hello", version: "pings" }) : "40");
    socket._socket.pause();
    while (Date.now() - started < Number(ms) && socket.readyState === WebSocket.OPEN) {
      if (socket._socket.writableLength < 1 << 20) {
        socket._socket.write(pings);
        figures.pings_sent += 1000;
      }
      await new Promise((resolve) => setImmediate(resolve));
    }
  });
}
setTimeout(() => {
  figures.open_at_end = peers.filter((socket) => socket.readyState === WebSocket.OPEN).length;
  peers.forEach((socket) => socket.terminate());
  console.log(JSON.stringify(figures));
  process.exit(0);
}, Number(ms));`, [this.socketIoUrl(token), this.roomsUrl(), 120, 10000], 30000);
  },

  // 1,500 room clients, each sending 100 messages that do nothing a second, within its own share, for 15 s; from
  // three processes.
  async "room-noop-flood"() {
    const parts = await Promise.all([0, 1, 2].map(() => flooder(`
const [url, count, ms] = process.argv.slice(1);
const started = Date.now();
const figures = { clients: Number(count), opened: 0, sent: 0 };
const clients = [];
(async () => {
  // Forty at a time from each of the three, as the server takes only so many handshakes at once.
  for (let index = 0; index < Number(count); index += 40) {
    await Promise.all(Array.from({ length: Math.min(40, Number(count) - index) }, () => new Promise((resolve) => {
      const socket = new WebSocket(url);
      clients.push(socket);
      socket.on("error", resolve);
      socket.on("open", () => { ++figures.opened; socket.send(JSON.stringify({ op: "hello", version: "noop" })); resolve(); });
    })));
  }
  await sleep(500);
  const noop = JSON.stringify({ op: "noop" });
  // Ten a tenth of a second each, so that none goes past its share of a second.
  while (Date.now() - started < Number(ms)) {
    const tick = Date.now();
    for (const socket of clients)
      if (socket.readyState === WebSocket.OPEN && socket.bufferedAmount < 64 << 10)
        for (let each = 0; each < 10; ++each, ++figures.sent)
          socket.send(noop);
    await sleep(Math.max(0, 100 - (Date.now() - tick)));
  }
  figures.open_at_end = clients.filter((socket) => socket.readyState === WebSocket.OPEN).length;
  clients.forEach((socket) => socket.terminate());
  console.log(JSON.stringify(figures));
  process.exit(0);
})();`, [this.roomsUrl(), 500, 17000], 40000)));
    return {
      clients: parts.reduce((sum, part) => sum + (part.clients ?? 0), 0),
      opened: parts.reduce((sum, part) => sum + (part.opened ?? 0), 0),
      sent: parts.reduce((sum, part) => sum + (part.sent ?? 0), 0),
      open_at_end: parts.reduce((sum, part) => sum + (part.open_at_end ?? 0), 0),
    };
  },
};

/// Signs up `count` accounts of its own and gives their e-mail addresses.
async function accounts(bench, count, label) {
  const number = Date.now() % 1e7;
  const emails = [];
  for (let index = 0; index < count; ++index) {
    const email = `${label}${number}-${index}@example.invalid`;
    const answer = await request(bench.api, "POST", "signupapi.php", { fullname: "Bench", email, phone: String(7e9 + number * 100 + index), password: "bench" }, 20000);
    if (JSON.parse(answer.body).status === "success")
      emails.push(email);
  }
  return emails;
}

// Work that ordinary routes and room operations did for anyone: writing to support, and matching a random join.
const routeAttacks = {
  // 8 keep-alive connections, each for an account of its own, posting messages of 1,000 characters for a
  // minute: every message was stored, printed and looked up among all the others.
  async "support-chat"() {
    const emails = await accounts(this, 9, "chat");
    const database = path.join(this.dataFolder ?? "", "cardroom.sqlite");
    const bytesOf = (suffix) => { try { return fs.statSync(database + suffix).size; } catch { return 0; } };
    const before = bytesOf("") + bytesOf("-wal");
    const agent = new http.Agent({ keepAlive: true, maxSockets: 8 });
    const post = (email) => new Promise((resolve) => {
      const data = Buffer.from(JSON.stringify({ user_email: email, message: "m".repeat(1000), sender: "player" }));
      const outgoing = http.request({ host, port: this.api, method: "POST", path: "/chat/message_from_player_api.php", agent,
        headers: { "Content-Type": "application/json", "Content-Length": data.length } }, (answer) => {
        answer.resume();
        answer.on("end", () => resolve(answer.statusCode));
      });
      outgoing.setTimeout(probeLimitMs, () => outgoing.destroy(new Error("no answer in time")));
      outgoing.on("error", () => resolve(0));
      outgoing.end(data);
    });
    const statuses = {};
    const answeredAt = [];
    const started = Date.now();
    await Promise.all(emails.slice(0, 8).map(async (email) => {
      while (Date.now() - started < 60000) {
        const status = await post(email);
        statuses[status] = (statuses[status] ?? 0) + 1;
        answeredAt.push(Date.now() - started);
      }
    }));
    agent.destroy();
    const perSecond = (from, to) => round(answeredAt.filter((ms) => ms >= from && ms < to).length / ((to - from) / 1000));
    const after = await post(emails[8]);
    return {
      accounts: 8, messages_answered: answeredAt.length, statuses, answered_per_second_first_10s: perSecond(0, 10000),
      answered_per_second_last_10s: perSecond(50000, 60000), stored_messages_growth_kb: this.dataFolder ? round((bytesOf("") + bytesOf("-wal") - before) / 1024) : null,
      another_account_after: after,
    };
  },

  // 1,000 rooms that each list 16 properties, and 20 clients that each ask for a random join 100 times a second,
  // within a member's share, for what no room holds: every join compared every property of every room.
  async "join-random"() {
    const send = (socket, message) => isOpen(socket) && socket.send(JSON.stringify(message));
    const hello = (socket) => send(socket, { op: "hello", version: "random" });
    const properties = (last) => {
      const all = {};
      for (let index = 0; index < 15; ++index)
        all["p" + index] = "the same in every room";
      all.p15 = last;
      return all;
    };
    const listed = Object.keys(properties(0));
    const rooms = await openMany(1000, 100, (index) => openWebSocket(this.roomsUrl(), (socket) => {
      hello(socket);
      send(socket, { op: "create", maxPlayers: 4, listed, properties: properties(index) });
    }));
    const answers = { joined: 0, joinFailed: 0 };
    const joiners = await openMany(20, 20, () => openWebSocket(this.roomsUrl(), (socket) => {
      hello(socket);
      socket.on("message", (data) => {
        const op = JSON.parse(data.toString()).op;
        if (op in answers)
          ++answers[op];
      });
    }));
    await sleep(1000);
    let sent = 0;
    const started = Date.now();
    while (Date.now() - started < 15000) {
      for (const joiner of joiners)
        for (let index = 0; index < 10 && isOpen(joiner); ++index, ++sent)
          send(joiner, { op: "joinRandom", maxPlayers: 4, properties: properties(-1) });
      await sleep(100);
    }
    await sleep(1000);
    const failedBefore = answers.joinFailed;
    await sleep(1000);
    send(joiners[0], { op: "joinRandom", maxPlayers: 4, properties: properties(500) });
    await sleep(1000);
    const figures = {
      rooms: rooms.length, joiners: joiners.length, joins_sent: sent, join_failed_answers: failedBefore,
      matching_join_entered: answers.joined === 1, joiners_still_open: joiners.filter(isOpen).length,
    };
    closeAll([...rooms, ...joiners]);
    return figures;
  },
};

async function main() {
  const attach = option("--attach");
  const only = option("--only")?.[0]?.split(",");
  let child;
  let bench;
  if (attach) {
    bench = new Bench({ api: Number(attach[0]), socket: Number(attach[1]), rooms: Number(attach[2]) }, Number(attach[3]), attach[4]);
  } else {
    const program = option("--server")?.[0] ?? path.join(__dirname, "../build/bin/cardroom-server");
    const given = option("--ports")?.slice(0, 3).map(Number);
    const ports = given ? { api: given[0], socket: given[1], rooms: given[2] }
      : { api: await freePort(), socket: await freePort(), rooms: await freePort() };
    const dataFolder = fs.mkdtempSync(path.join(os.tmpdir(), "cardroom-bench-"));
    child = spawn(program, ["--api-port", ports.api, "--socket-port", ports.socket, "--rooms-port", ports.rooms, "--data-dir", dataFolder].map(String), { stdio: ["ignore", "pipe", "pipe"] });
    bench = new Bench(ports, child.pid, dataFolder);
    bench.countLog([child.stdout, child.stderr]);
    for (let tries = 0; tries < 100; ++tries) {
      if (await request(ports.api, "GET", "fetchmessageapi.php").then(() => true, () => false))
        break;
      await sleep(100);
    }
  }
  try {
    await bench.account();
    for (const [name, attack] of Object.entries({ ...attacks, ...boundAttacks, ...parsingAttacks, ...peerAttacks, ...routeAttacks }))
      if (!only || only.includes(name)) {
        if (residentMb(bench.pid) === null) {
          console.log(JSON.stringify({ attack: name, skipped: "the server is gone" }));
          continue;
        }
        await bench.run(name, attack);
      }
  } finally {
    if (child) {
      child.kill("SIGKILL");
      fs.rmSync(bench.dataFolder, { recursive: true, force: true });
    }
  }
  process.exit(0);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
