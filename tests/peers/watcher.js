// A Socket.IO client that prints what happens to it, and asks for the Andar Bahar history on connecting.
// Usage: node watcher.js URL TOKEN
const { io } = require("socket.io-client");
const [url, token] = process.argv.slice(2);

const socket = io(url, { transports: ["websocket"], query: { token }, reconnectionDelay: 100 });
socket.on("connect", () => {
  console.log("connected");
  socket.emit("abresults");
});
socket.on("connect_error", (error) => console.log("refused:", error.message));
socket.onAny((event, ...values) => console.log(event, JSON.stringify(values)));
