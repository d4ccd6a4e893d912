// A Socket.IO server that echoes "ask" as "answer", and drops the connection on "hang up".
// Usage: node echo-server.js PORT TOKEN
const { Server } = require("socket.io");
const [port, token] = process.argv.slice(2);

const http = require("http").createServer();
const io = new Server(http, { transports: ["websocket"], pingInterval: 200, pingTimeout: 5000 });
io.use((socket, next) => next(socket.handshake.query.token === token ? undefined : new Error("wrong token")));
io.on("connection", (socket) => {
  socket.conn.on("heartbeat", () => console.log("pong"));
  socket.on("ask", (...values) => socket.emit("answer", ...values));
  socket.on("hang up", () => socket.conn.close());
});
http.listen(Number(port), "127.0.0.1", () => console.log("listening"));
