Cross: a plus sign five pixels wide around the pointer.
line x2-2,y2,x2+2,y2
line x2,y2-2,x2,y2+2
<pre>  .    .  .....  .    .  </pre>
